// The object graphs the peer writes; the C++ tests build the same graphs with nrbf's builders.
using System;
using System.Collections.Generic;
using System.Text;

[Serializable]
public class AllPrimitives {
  public bool flag;
  public byte u8;
  public sbyte i8;
  public char letter;
  public char euro;
  public decimal money;
  public decimal tiny;
  public double d;
  public float f;
  public short i16;
  public int i32;
  public long i64;
  public ushort u16;
  public uint u32;
  public ulong u64;
  public TimeSpan span;
  public DateTime utc;
  public DateTime local;
  public DateTime unspecified;
  public string text;
  public object boxed_int;
  public object boxed_text;
  public object boxed_date;
  public object nothing;
  public string no_text;
}

[Serializable]
public class PrimitiveArrays {
  public bool[] flags;
  public byte[] bytes;
  public sbyte[] sbytes;
  public char[] chars;
  public decimal[] decimals;
  public double[] doubles;
  public float[] floats;
  public short[] shorts;
  public int[] ints;
  public long[] longs;
  public ushort[] ushorts;
  public uint[] uints;
  public ulong[] ulongs;
  public TimeSpan[] spans;
  public DateTime[] dates;
  public int[] empty;
}

[Serializable]
public class Texts {
  public List<string> list;
  public string[] array;
  public string first;
  public string again;
  public string copy;
}

[Serializable]
public class NestedLists {
  public List<List<string>> words;
  public List<int> numbers;
  public List<List<Inventory_item>> bags;
  public List<DateTime> dates;
}

[Serializable]
public class Node {
  public string name;
  public Node next;
  public Node other;
  public object payload;
}

[Serializable]
public class Arrays {
  public int[][] jagged;
  public int[,] grid;
  public string[,] names;
  public Inventory_item[,] items;
  public Array offset_single;
  public Array offset_grid;
  public Inventory_item[] row;
  public object[][] jagged_objects;
}

public static class Shapes {
  public static readonly string[] Names = {
    "primitives", "primitive_arrays", "strings", "nested_lists", "nulls",
    "shared", "arrays", "save_slots", "achievements", "save_nulls", "dictionary",
  };

  public static object Build(string name) {
    switch (name) {
      case "primitives": return Primitives();
      case "primitive_arrays": return PrimitiveArraysShape();
      case "strings": return Strings();
      case "nested_lists": return Nested();
      case "nulls": return Nulls();
      case "shared": return Shared();
      case "arrays": return ArraysShape();
      case "save_slots": return SaveSlots();
      case "achievements": return Achievements();
      case "save_nulls": return SaveNulls();
      case "dictionary": return DictionaryOfLists();
    }
    throw new ArgumentException("unknown shape " + name);
  }

  static AllPrimitives Primitives() {
    var p = new AllPrimitives();
    p.flag = true;
    p.u8 = 200;
    p.i8 = -100;
    p.letter = 'q';
    p.euro = '\u20ac';
    p.money = -12345.678m;
    p.tiny = 0.0000000001m;
    p.d = -1.0 / 3.0;
    p.f = 3.25e-7f;
    p.i16 = -31000;
    p.i32 = -2000000000;
    p.i64 = -9000000000000000000L;
    p.u16 = 65000;
    p.u32 = 4000000000u;
    p.u64 = 18000000000000000000ul;
    p.span = new TimeSpan(1, 2, 3, 4, 5);
    p.utc = new DateTime(637000000000000000L, DateTimeKind.Utc);
    p.local = new DateTime(2021, 3, 4, 5, 6, 7, DateTimeKind.Local);
    p.unspecified = DateTime.MaxValue;
    p.text = "plain";
    p.boxed_int = 42;
    p.boxed_text = "boxed";
    p.boxed_date = new DateTime(1000L, DateTimeKind.Utc);
    p.nothing = null;
    p.no_text = null;
    return p;
  }

  static PrimitiveArrays PrimitiveArraysShape() {
    var a = new PrimitiveArrays();
    a.flags = new bool[] { true, false, true };
    a.bytes = new byte[] { 0, 1, 255 };
    a.sbytes = new sbyte[] { -128, 0, 127 };
    a.chars = "a\u00e9\u4e2d\ud83d\ude00".ToCharArray();
    a.decimals = new decimal[] { 1.5m, -0.25m, 79228162514264337593543950335m };
    a.doubles = new double[] { 0.5, double.NaN, double.NegativeInfinity };
    float zero = 0.0f;
    a.floats = new float[] { -zero, 1e30f };  // negated at run time: the compiler folds -0.0f to 0
    a.shorts = new short[] { short.MinValue, short.MaxValue };
    a.ints = new int[] { int.MinValue, 0, int.MaxValue };
    a.longs = new long[] { long.MinValue, long.MaxValue };
    a.ushorts = new ushort[] { ushort.MaxValue };
    a.uints = new uint[] { uint.MaxValue };
    a.ulongs = new ulong[] { ulong.MaxValue };
    a.spans = new TimeSpan[] { TimeSpan.MinValue, TimeSpan.Zero };
    a.dates = new DateTime[] { DateTime.MinValue, new DateTime(5L, DateTimeKind.Local) };
    a.empty = new int[0];
    return a;
  }

  static Texts Strings() {
    var t = new Texts();
    t.list = new List<string>();
    t.list.Add("caf\u00e9");
    t.list.Add("\u4e2d\u6587");
    t.list.Add("\ud83d\ude00 smile");
    t.list.Add("");
    t.list.Add(null);
    t.list.Add("caf\u00e9");
    t.array = new string[] { "x", null, null, "caf\u00e9", "x", "line\nbreak \"quoted\"" };
    t.first = "shared text";
    t.again = "shared text";
    // Built at run time, so a distinct instance with equal text.
    t.copy = new StringBuilder("shared").Append(" text").ToString();
    return t;
  }

  static NestedLists Nested() {
    var n = new NestedLists();
    n.words = new List<List<string>>();
    n.words.Add(new List<string>());
    var some = new List<string>();
    some.Add("one");
    some.Add("two");
    some.Add("three");
    n.words.Add(some);
    n.words.Add(null);
    n.words.Add(new List<string>());
    n.numbers = new List<int>();
    for (int i = 0; i < 5; i++) n.numbers.Add(i * i);
    n.bags = new List<List<Inventory_item>>();
    var bag = new List<Inventory_item>();
    bag.Add(new Inventory_item("coin", 3));
    n.bags.Add(bag);
    n.bags.Add(new List<Inventory_item>());
    n.dates = new List<DateTime>();
    n.dates.Add(new DateTime(77L, DateTimeKind.Utc));
    return n;
  }

  static object[] Nulls() {
    var list = new List<object>();
    list.Add(null);
    list.Add("a");
    list.Add(null);
    list.Add(null);
    list.Add(7);
    for (int i = 0; i < 255; i++) list.Add(null);
    list.Add(new Inventory_item(null, 1));
    for (int i = 0; i < 256; i++) list.Add(null);
    list.Add(new Game());
    for (int i = 0; i < 300; i++) list.Add(null);
    return list.ToArray();
  }

  static object[] Shared() {
    var a = new Node();
    var b = new Node();
    var c = new Node();
    a.name = "a";
    b.name = "b";
    c.name = "a";
    a.next = b;
    b.next = a;
    a.other = c;
    b.other = c;
    c.next = c;
    c.payload = a;
    a.payload = "a";
    b.payload = 2.5;
    return new object[] { a, a, c, b, "a" };
  }

  static Arrays ArraysShape() {
    var a = new Arrays();
    a.jagged = new int[][] { new int[] { 1, 2 }, null, new int[0], new int[] { 3 } };
    a.grid = new int[,] { { 1, 2, 3 }, { 4, 5, 6 } };
    a.names = new string[,] { { "n00", null }, { "n10", "n00" } };
    a.items = new Inventory_item[2, 2];
    a.items[0, 1] = new Inventory_item("cell", 1);
    a.items[1, 0] = a.items[0, 1];
    a.offset_single = Array.CreateInstance(typeof(int), new int[] { 3 }, new int[] { 5 });
    a.offset_single.SetValue(9, 6);
    a.offset_grid = Array.CreateInstance(typeof(string), new int[] { 2, 1 }, new int[] { 1, -1 });
    a.offset_grid.SetValue("corner", 1, -1);
    a.row = new Inventory_item[] { null, new Inventory_item("row", 2), null };
    a.jagged_objects = new object[][] { new object[] { 1, "two", null }, null };
    return a;
  }

  static List<Game> SaveSlots() {
    var slots = new List<Game>();
    for (int i = 0; i < 6; i++) slots.Add(new Game());
    Game g = slots[1];
    g.play_date = new DateTime(2024, 5, 17, 21, 4, 33, DateTimeKind.Local);
    g.pantalla_actual = "bar_exterior";
    g.time_played = 3725;
    g.char_position_x = -4.75f;
    g.char_position_y = 1.125f;
    g.new_game = false;
    g.add_event("talked_to_sid");
    g.add_event("opened_gate");
    g.add_event("found_key_in_wallet");
    g.add_event("talked_to_sid");
    g.add_item("wallet", 1);
    g.add_item("coin", 2);
    g.add_item("coin", 3);
    g.AddVariable("pickup_wallet");
    g.AddVariable("pickup_coin");
    g.change = false;
    Game h = slots[4];
    h.play_date = new DateTime(2023, 12, 31, 23, 59, 59, DateTimeKind.Local);
    h.new_game = false;
    h.chapter = 2;
    for (int i = 0; i < 5; i++) h.add_event("event_" + i);
    h.add_item("lamp", 1);
    h.change = true;
    return slots;
  }

  // The nulls the runtime writes and reads in a save list: a null slot, null
  // lists, a null scene name, a null item name and null strings inside lists.
  static List<Game> SaveNulls() {
    var slots = new List<Game>();
    for (int i = 0; i < 6; i++) slots.Add(new Game());
    slots[0].new_game = false;
    slots[0].pantalla_actual = "tabern";
    slots[0].add_event("kept");
    slots[1] = null;
    Game lists = slots[2];
    lists.new_game = false;
    lists.saved_events = null;
    lists.inventory = null;
    lists.set_variables(null);
    lists.pantalla_actual = null;
    Game inside = slots[3];
    inside.new_game = false;
    inside.saved_events.Add(null);
    inside.saved_events.Add("after");
    inside.add_item(null, 2);
    inside.AddVariable(null);
    slots[5].add_event("last");
    return slots;
  }

  static Dictionary<string, List<int>> DictionaryOfLists() {
    var d = new Dictionary<string, List<int>>();
    d.Add("empty", new List<int>());
    var some = new List<int>();
    some.Add(1);
    some.Add(2);
    some.Add(3);
    d.Add("some", some);
    d.Add("again", some);
    d.Add("none", null);
    var one = new List<int>();
    one.Add(-7);
    d.Add("one", one);
    return d;
  }

  static List<AchievementGame> Achievements() {
    var list = new List<AchievementGame>();
    list.Add(new AchievementGame("LoverOfSecrets", "CgkI_secret", 1));
    list.Add(new AchievementGame("TalkAboutEverything", "CgkI_talk", 1));
    list.Add(new AchievementGame("StartMechanism", "CgkI_start", 3));
    list.Add(new AchievementGame("Caf\u00e9", "", 1));
    list.Add(new AchievementGame("OldHabits", "CgkI_habits", 1));
    list[0].currentStep = 1;
    list[0].stepsSend = 1;
    list[2].currentStep = 2;
    return list;
  }
}

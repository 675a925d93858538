// A canonical text of an object graph, breadth first from the root. The C++ tests print what nrbf
// read in the same form, so equal text means every value, every shared object and every cycle
// came through.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Text;

public static class Dump {
  sealed class Identity : IEqualityComparer<object> {
    public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
    public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
  }

  public static string Of(object root) {
    var ids = new Dictionary<object, int>(new Identity());
    var queue = new Queue<object>();
    var sb = new StringBuilder();
    sb.Append("root = ").Append(Value(root, ids, queue)).Append('\n');
    while (queue.Count > 0) {
      object o = queue.Dequeue();
      int id = ids[o];
      var array = o as Array;
      if (array != null) {
        sb.Append('#').Append(id).Append(" array rank=").Append(array.Rank).Append(" lengths=");
        for (int i = 0; i < array.Rank; i++) sb.Append(i == 0 ? "" : ",").Append(array.GetLength(i));
        sb.Append(" lower=");
        for (int i = 0; i < array.Rank; i++) sb.Append(i == 0 ? "" : ",").Append(array.GetLowerBound(i));
        sb.Append('\n');
        int n = 0;
        foreach (object e in array) sb.Append("  [").Append(n++).Append("] = ").Append(Value(e, ids, queue)).Append('\n');
        continue;
      }
      Type t = o.GetType();
      sb.Append('#').Append(id).Append(" class ").Append(t.FullName).Append('\n');
      // A class that serializes itself (a dictionary) is dumped as the members it writes.
      var custom = o as ISerializable;
      if (custom != null) {
        var info = new SerializationInfo(t, new FormatterConverter());
        custom.GetObjectData(info, new StreamingContext(StreamingContextStates.All));
        foreach (SerializationEntry e in info)
          sb.Append("  ").Append(e.Name).Append(" = ").Append(Value(e.Value, ids, queue)).Append('\n');
        continue;
      }
      foreach (MemberInfo m in FormatterServices.GetSerializableMembers(t)) {
        object v = ((FieldInfo)m).GetValue(o);
        sb.Append("  ").Append(m.Name).Append(" = ").Append(Value(v, ids, queue)).Append('\n');
      }
    }
    return sb.ToString();
  }

  static string Value(object v, Dictionary<object, int> ids, Queue<object> queue) {
    if (v == null) return "null";
    var ic = CultureInfo.InvariantCulture;
    if (v is string) return "str " + Quote((string)v);
    if (v is bool) return "bool " + ((bool)v ? "true" : "false");
    if (v is byte) return "u8 " + ((byte)v).ToString(ic);
    if (v is sbyte) return "i8 " + ((sbyte)v).ToString(ic);
    if (v is char) return "char U+" + ((int)(char)v).ToString("X4", ic);
    if (v is short) return "i16 " + ((short)v).ToString(ic);
    if (v is ushort) return "u16 " + ((ushort)v).ToString(ic);
    if (v is int) return "i32 " + ((int)v).ToString(ic);
    if (v is uint) return "u32 " + ((uint)v).ToString(ic);
    if (v is long) return "i64 " + ((long)v).ToString(ic);
    if (v is ulong) return "u64 " + ((ulong)v).ToString(ic);
    if (v is float) return "f32 0x" + BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("X8", ic);
    if (v is double) return "f64 0x" + BitConverter.DoubleToInt64Bits((double)v).ToString("X16", ic);
    if (v is decimal) return "decimal " + ((decimal)v).ToString(ic);
    if (v is TimeSpan) return "timespan " + ((TimeSpan)v).Ticks.ToString(ic);
    if (v is DateTime) {
      var d = (DateTime)v;
      return "datetime " + d.Ticks.ToString(ic) + " kind " + ((int)d.Kind).ToString(ic);
    }
    int id;
    if (!ids.TryGetValue(v, out id)) {
      id = ids.Count + 1;
      ids.Add(v, id);
      queue.Enqueue(v);
    }
    return "#" + id.ToString(ic);
  }

  static string Quote(string s) {
    var sb = new StringBuilder("\"");
    foreach (char c in s) {
      if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') sb.Append(c);
      else sb.Append("\\u").Append(((int)c).ToString("X4", CultureInfo.InvariantCulture));
    }
    return sb.Append('"').ToString();
  }
}

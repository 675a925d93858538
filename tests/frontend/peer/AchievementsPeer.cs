// The achievements file on the reference BinaryFormatter.
//   peer read FILE    reads the file as List<AchievementGame>; prints one line per entry
//   peer write FILE   writes a list as a store on the reference runtime would
// An entry's line is name|id|steps|currentStep|stepsSend, texts with \uXXXX past ASCII.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// AchievementGame is the codec peer's own record (tests/nrbf/peer/Records.cs), compiled in.
public static class AchievementsPeer {
  static List<AchievementGame> Written() {
    var list = new List<AchievementGame>();
    list.Add(new AchievementGame("LoverOfSecrets", "CgkIpeer_secrets", 1));
    list.Add(new AchievementGame("Weak", "CgkIpeer_weak", 1));
    list[1].currentStep = 1;
    list[1].stepsSend = 1;
    list.Add(new AchievementGame("Gizmo", "CgkIpeer_gizmo", 3));
    list[2].currentStep = 2;
    list[2].stepsSend = 1;
    list.Add(new AchievementGame("Caf\u00e9DeLaMuerte", "", 1));
    list.Add(new AchievementGame("Weak", "CgkIpeer_weak_again", 1));
    return list;  // 5 entries in a capacity of 8
  }

  static string Quote(string s) {
    if (s == null) return "<null>";
    var sb = new StringBuilder();
    foreach (char c in s) {
      if (c >= 0x20 && c < 0x7f && c != '\\' && c != '|') sb.Append(c);
      else sb.Append("\\u").Append(((int)c).ToString("X4", CultureInfo.InvariantCulture));
    }
    return sb.ToString();
  }

  public static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "write") {
        using (var file = File.Create(args[1])) {
          new BinaryFormatter().Serialize(file, Written());
        }
        return 0;
      }
      if (args.Length == 2 && args[0] == "read") {
        List<AchievementGame> list;
        using (var file = File.OpenRead(args[1])) {
          list = (List<AchievementGame>)new BinaryFormatter().Deserialize(file);
        }
        var ic = CultureInfo.InvariantCulture;
        foreach (AchievementGame a in list) {
          Console.Out.Write(Quote(a.name) + "|" + Quote(a.id) + "|" + a.steps.ToString(ic) + "|" +
                            a.currentStep.ToString(ic) + "|" + a.stepsSend.ToString(ic) + "\n");
        }
        return 0;
      }
      Console.Error.WriteLine("usage: peer write FILE | peer read FILE");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine("peer: " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}

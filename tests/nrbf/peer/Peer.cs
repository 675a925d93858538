// Test peer on the reference BinaryFormatter.
//   peer write-all DIR   writes DIR/<shape>.bin (the stream) and DIR/<shape>.txt (its graph as text)
//   peer read FILE       reads one stream and prints its graph as text
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Peer {
  public static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "write-all") {
        Directory.CreateDirectory(args[1]);
        foreach (string name in Shapes.Names) {
          object graph = Shapes.Build(name);
          using (var file = File.Create(Path.Combine(args[1], name + ".bin"))) {
            new BinaryFormatter().Serialize(file, graph);
          }
          File.WriteAllText(Path.Combine(args[1], name + ".txt"), Dump.Of(graph), new UTF8Encoding(false));
        }
        return 0;
      }
      if (args.Length == 2 && args[0] == "read") {
        object graph;
        using (var file = File.OpenRead(args[1])) {
          graph = new BinaryFormatter().Deserialize(file);
        }
        Console.Out.Write(Dump.Of(graph));
        return 0;
      }
      Console.Error.WriteLine("usage: peer write-all DIR | peer read FILE");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine("peer: " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}

// The run-time's own binary formatter as a peer of our codec, on the save container's root record.
//   read FILE          deserialises FILE and prints it
//   write FILE         serialises a fixed root into FILE and prints it
//   bench FILE COUNT   deserialises FILE and serialises the result COUNT times each, prints ns per run
// The printed form is the one the C++ side prints (GlobalSaveShape.hpp): floats as their bits, texts
// with every non-ASCII UTF-16 unit escaped, records shared with the array named by their index there.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Corvane {
[Serializable]
public class SavedDataContainer {
    public int hash;
    public string json;
    public bool Restored { get; set; }
}

[Serializable]
public class GlobalSave {
    public SavedDataContainer[] saveObjects;
    public List<SavedDataContainer> saveObjectsList;
    public float gameTime;
    public DateTime lastExitTime;
    public float lastFlushTime;
    public float Time { get; set; }
}
}

namespace HoldoutPeer {
using Corvane;

static class Program {
    static int Main(string[] args) {
        try {
            switch (args[0]) {
                case "read": Print(Read(File.ReadAllBytes(args[1]))); return 0;
                case "write": {
                    GlobalSave save = Sample();
                    using (var f = File.Create(args[1])) new BinaryFormatter().Serialize(f, save);
                    Print(save);
                    return 0;
                }
                case "bench": Bench(File.ReadAllBytes(args[1]), int.Parse(args[2], CultureInfo.InvariantCulture)); return 0;
            }
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 2;
        }
        Console.Error.WriteLine("usage: read FILE | write FILE | bench FILE COUNT");
        return 1;
    }

    static GlobalSave Read(byte[] bytes) {
        using (var m = new MemoryStream(bytes)) return (GlobalSave)new BinaryFormatter().Deserialize(m);
    }

    // Nulls in the array (one, then a run of two), a null text, an empty one, texts long enough for
    // two- and three-byte length prefixes, one text object shared by two records, Chinese texts,
    // records shared between array and list, a list record of its own and a list whose spare
    // capacity is a long run of nulls.
    static GlobalSave Sample() {
        string shared = new string('x', 200);
        var audio = new SavedDataContainer { hash = 1527888204, json = "{\"value\":0.5}", Restored = true };
        var item = new SavedDataContainer { hash = -123456789, json = "{\"名字\":\"非洲之星\",\"数量\":3}" };
        var empty = new SavedDataContainer { hash = 0, json = null, Restored = true };
        var blank = new SavedDataContainer { hash = 371857150, json = "" };
        var first = new SavedDataContainer { hash = 42, json = shared };
        var second = new SavedDataContainer { hash = 43, json = shared, Restored = true };
        var big = new SavedDataContainer { hash = int.MaxValue, json = "{\"t\":\"" + new string('字', 6000) + "\"}" };
        var g = new GlobalSave();
        g.saveObjects = new SavedDataContainer[] { audio, item, null, empty, null, null, blank, first, second, big };
        g.saveObjectsList = new List<SavedDataContainer>(300);
        g.saveObjectsList.Add(audio);
        g.saveObjectsList.Add(item);
        g.saveObjectsList.Add(new SavedDataContainer { hash = int.MinValue, json = "{\"只在列表\":true}" });
        g.saveObjectsList.Add(empty);
        g.saveObjectsList.Add(second);
        g.gameTime = 1234.5f;
        g.lastExitTime = new DateTime(2024, 3, 7, 12, 30, 15, DateTimeKind.Utc).AddTicks(1234567);
        g.lastFlushTime = 0.1f;
        g.Time = -3.25f;
        return g;
    }

    static void Bench(byte[] bytes, int count) {
        GlobalSave save = Read(bytes);
        var formatter = new BinaryFormatter();
        for (int i = 0; i < 20; ++i) {  // warm up the JIT
            using (var m = new MemoryStream(bytes)) formatter.Deserialize(m);
            using (var m = new MemoryStream()) formatter.Serialize(m, save);
        }
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < count; ++i)
            using (var m = new MemoryStream(bytes)) formatter.Deserialize(m);
        double read = watch.Elapsed.TotalMilliseconds * 1e6 / count;
        watch.Restart();
        for (int i = 0; i < count; ++i)
            using (var m = new MemoryStream()) formatter.Serialize(m, save);
        double write = watch.Elapsed.TotalMilliseconds * 1e6 / count;
        Console.WriteLine("read_ns " + read.ToString("F0", CultureInfo.InvariantCulture));
        Console.WriteLine("write_ns " + write.ToString("F0", CultureInfo.InvariantCulture));
    }

    static string Bits(float f) { return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8"); }

    static string Text(string s) {
        if (s == null) return "null";
        var b = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') b.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7e) b.Append("\\u").Append(((int)c).ToString("x4"));
            else b.Append(c);
        }
        return b.Append('"').ToString();
    }

    static string Record(SavedDataContainer r) {
        if (r == null) return "null";
        return "hash " + r.hash.ToString(CultureInfo.InvariantCulture) + " restored " + r.Restored + " json " + Text(r.json);
    }

    static void Print(GlobalSave g) {
        var o = new StringBuilder();
        o.Append("gameTime ").Append(Bits(g.gameTime)).Append('\n');
        o.Append("lastExitTime ").Append(g.lastExitTime.Ticks.ToString(CultureInfo.InvariantCulture)).Append(' ')
            .Append(g.lastExitTime.Kind).Append('\n');
        o.Append("lastFlushTime ").Append(Bits(g.lastFlushTime)).Append('\n');
        o.Append("Time ").Append(Bits(g.Time)).Append('\n');
        if (g.saveObjects == null) {
            o.Append("saveObjects null\n");
        } else {
            o.Append("saveObjects ").Append(g.saveObjects.Length).Append('\n');
            for (int i = 0; i < g.saveObjects.Length; ++i) o.Append(i).Append(' ').Append(Record(g.saveObjects[i])).Append('\n');
        }
        if (g.saveObjectsList == null) {
            o.Append("saveObjectsList null\n");
        } else {
            var version = typeof(List<SavedDataContainer>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
            o.Append("saveObjectsList ").Append(g.saveObjectsList.Count).Append(" capacity ").Append(g.saveObjectsList.Capacity)
                .Append(" version ").Append(version.GetValue(g.saveObjectsList)).Append('\n');
            for (int i = 0; i < g.saveObjectsList.Count; ++i) {
                SavedDataContainer r = g.saveObjectsList[i];
                int shared = (r == null || g.saveObjects == null) ? -1 : Array.IndexOf(g.saveObjects, r);
                o.Append(i).Append(' ').Append(shared >= 0 ? "= saveObjects " + shared : Record(r)).Append('\n');
            }
        }
        var stdout = Console.OpenStandardOutput();
        byte[] bytes = Encoding.ASCII.GetBytes(o.ToString());
        stdout.Write(bytes, 0, bytes.Length);
        stdout.Flush();
    }
}
}

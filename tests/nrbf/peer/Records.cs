// Record classes as the game's code library declares them; field order is the stream's member order.
using System;
using System.Collections.Generic;

[Serializable]
public class Inventory_item {
  public int quantity;
  public string name;

  public Inventory_item(string name, int q) {
    this.name = name;
    quantity = q;
  }
}

[Serializable]
public class Game {
  public DateTime play_date;
  public List<string> saved_events = new List<string>();
  public List<Inventory_item> inventory = new List<Inventory_item>();
  public string pantalla_actual = "cid_hall";
  public int chapter;
  public int time_played;
  public float char_position_x;
  public float char_position_y;
  public bool new_game = true;
  public bool change;
  private List<string> variables = new List<string>();

  public void add_event(string name) {
    if (!saved_events.Contains(name)) {
      saved_events.Add(name);
      change = true;
    }
  }

  public void add_item(string name, int q) {
    foreach (Inventory_item item in inventory) {
      if (item.name == name) {
        item.quantity += q;
        change = true;
        return;
      }
    }
    inventory.Add(new Inventory_item(name, q));
    change = true;
  }

  public void AddVariable(string name) { variables.Add(name); }
  public void set_variables(List<string> list) { variables = list; }
}

[Serializable]
public class AchievementGame {
  public string name { get; set; }
  public string id { get; set; }
  public int steps { get; set; }
  public int currentStep { get; set; }
  public int stepsSend { get; set; }

  public AchievementGame(string nameAchievement, string idAchievement, int stepsAchievement) {
    name = nameAchievement;
    id = idAchievement;
    steps = stepsAchievement;
  }
}

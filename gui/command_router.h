// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "gui/command_ids.h"

class QAction;
class QMenu;

// Commands: one QAction per command id, routed to the first target of the
// chain (active series window, MDI client, frame, application) that answers
// it; enablers grey what no target can run.
namespace zq {

// What an enabler decides for one command.
struct CommandState {
  bool enabled = true;
  std::optional<bool> checked;  // set only for commands shown with a check
};

// A window or object with a table of commands it answers.
class CommandTarget {
 public:
  using Handler = std::function<void()>;
  using Enabler = std::function<void(CommandState&)>;

  virtual ~CommandTarget() = default;

  // Runs the command when this target answers it; false passes it on.
  virtual bool DoCommand(CommandId id);
  // Fills the command's state when this target answers it (enabled unless
  // its enabler says otherwise); false passes it on.
  virtual bool EnableCommand(CommandId id, CommandState& state);
  // Whether the table holds the command.
  bool Answers(CommandId id) const { return table_.count(id) != 0; }

  // Adds (or replaces) a command of the table.
  void OnCommand(CommandId id, Handler handler, Enabler enabler = {});
  void RemoveCommand(CommandId id) { table_.erase(id); }

 private:
  struct Entry {
    Handler handler;
    Enabler enabler;
  };
  std::map<CommandId, Entry> table_;
};

// Owns the command actions and routes them along the chain.
class CommandRouter : public QObject {
  Q_OBJECT
 public:
  using Chain = std::function<std::vector<CommandTarget*>()>;

  explicit CommandRouter(QObject* parent = nullptr);

  // The targets to ask, first first; null entries are skipped.
  void SetChain(Chain chain) { chain_ = std::move(chain); }

  // Creates the action of a command: objectName the id, status tip the
  // string of the same number (the hint), disabled until an enabler runs.
  QAction* AddCommand(CommandId id, const QString& text, const QKeySequence& shortcut = {},
                      bool checkable = false);
  QAction* Action(CommandId id) const { return actions_.value(Number(id), nullptr); }

  // Offers the command to the chain; true when a target ran it. A command
  // whose enabler greys it is not run (a stale shortcut).
  bool Execute(CommandId id);
  // The command's state as the chain decides it; disabled when no target
  // answers it.
  CommandState StateOf(CommandId id) const;

  // Runs the enablers of the menu's actions whenever it is about to show.
  void WatchMenu(QMenu* menu);
  // Runs the enablers of every action (the active window or its series
  // changed), except those of menu-only commands.
  void UpdateAll();
  // A command whose enabler runs only when its menu shows (an enabler with
  // an effect beyond the action's state).
  void SetMenuOnly(CommandId id) { menuOnly_.insert(Number(id)); }
  void UpdateAction(QAction* action);

 signals:
  // After a command ran (the state of others may have changed).
  void CommandDone(zq::CommandId id);

 private:
  std::vector<CommandTarget*> Targets() const;

  Chain chain_;
  QHash<int, QAction*> actions_;  // by command number, as their objectName
  QSet<int> menuOnly_;
};

}  // namespace zq

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/command_router.h"

#include <QAction>
#include <QMenu>

#include "gui/qt_text.h"
#include "resources/string_table.h"

namespace zq {

bool CommandTarget::DoCommand(CommandId id) {
  const auto it = table_.find(id);
  if (it == table_.end() || !it->second.handler) return false;
  // Copy the handler: running it may change the table.
  const Handler handler = it->second.handler;
  handler();
  return true;
}

bool CommandTarget::EnableCommand(CommandId id, CommandState& state) {
  const auto it = table_.find(id);
  if (it == table_.end()) return false;
  state.enabled = true;
  if (it->second.enabler) it->second.enabler(state);
  return true;
}

void CommandTarget::OnCommand(CommandId id, Handler handler, Enabler enabler) {
  table_[id] = Entry{std::move(handler), std::move(enabler)};
}

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

QAction* CommandRouter::AddCommand(CommandId id, const QString& text, const QKeySequence& shortcut,
                                   bool checkable) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::number(Number(id)));
  if (HasString(Number(id))) action->setStatusTip(StringText(Number(id)));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  action->setCheckable(checkable);
  action->setEnabled(false);
  connect(action, &QAction::triggered, this, [this, id, action] {
    // A checkable action flips its own check when triggered; the command's
    // enabler, not the click, decides the check.
    Execute(id);
    if (Action(id) == action) UpdateAction(action);
  });
  actions_.insert(Number(id), action);
  return action;
}

std::vector<CommandTarget*> CommandRouter::Targets() const {
  std::vector<CommandTarget*> targets;
  if (chain_)
    for (CommandTarget* t : chain_())
      if (t) targets.push_back(t);
  return targets;
}

CommandState CommandRouter::StateOf(CommandId id) const {
  for (CommandTarget* t : Targets()) {
    CommandState state;
    if (t->EnableCommand(id, state)) return state;
  }
  return CommandState{false, std::nullopt};
}

bool CommandRouter::Execute(CommandId id) {
  if (!StateOf(id).enabled) return false;
  for (CommandTarget* t : Targets()) {
    if (t->DoCommand(id)) {
      emit CommandDone(id);
      return true;
    }
  }
  return false;
}

void CommandRouter::UpdateAction(QAction* action) {
  bool ok = false;
  const int id = action->objectName().toInt(&ok);
  if (!ok) return;
  const CommandState state = StateOf(static_cast<CommandId>(id));
  action->setEnabled(state.enabled);
  if (action->isCheckable()) action->setChecked(state.checked.value_or(false));
}

void CommandRouter::WatchMenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (QAction* action : menu->actions())
      if (actions_.value(action->objectName().toInt(), nullptr) == action) UpdateAction(action);
  });
}

void CommandRouter::UpdateAll() {
  for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
    if (!menuOnly_.contains(it.key())) UpdateAction(it.value());
}

}  // namespace zq

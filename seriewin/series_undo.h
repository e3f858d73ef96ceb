// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gui/command_ids.h"
#include "model/serie.h"

class QAction;
class QMenu;

namespace zq {

class CommandTarget;

// What an operation starts from: the count, the selection, the properties
// and the selected record, small whatever the series' size; the whole list
// only when asked for (an import may change any record).
struct SeriesMark {
  size_t count = 0;
  int32_t seleccion = 0;
  int32_t tipo = 0;
  bool calculoAutomatico = true;
  TMaterial material;
  bool modificada = false;
  bool hasSelected = false;
  TSeccion selected;
  bool hasAll = false;
  RecordList<TSeccion> all;
};

// The undo history of one series: one step for each command that changed
// it, holding only what changed (the records replaced or removed, the order
// of a sort, the previous properties). The series is modified exactly when
// the history stands elsewhere than at the saved state.
//
// The window runs each operation as before and then hands the history the
// mark taken before it; an operation that changed nothing pushes no step
// and leaves Modificada as it was.
class SeriesUndo : public QObject {
  Q_OBJECT
 public:
  static constexpr int kLimit = 100;  // steps kept; the oldest go first

  explicit SeriesUndo(TSerie& serie, QObject* parent = nullptr);
  ~SeriesUndo() override;

  // Answers undo and redo in the window's command table.
  void AnswerCommands(CommandTarget& target);

  SeriesMark Mark(bool wholeList = false) const;

  // After Add, Copy, Edit, Properties or Import: records replaced in place
  // (the selected one, or any when the mark holds them all), records
  // appended at the end, the properties changed.
  void PushChange(CommandId command, const SeriesMark& before);
  // After an operation that reported the records it replaced (Recalculate).
  void PushReplaced(CommandId command, const SeriesMark& before, std::vector<ReplacedSeccion> replaced);
  // After Remove of the selected section.
  void PushRemove(const SeriesMark& before);
  // After Sort with the order it applied (TSerie::Sort).
  void PushSort(const SeriesMark& before, std::vector<uint32_t> order);

  // The command whose step undo would take back, and redo would run again;
  // none when there is no such step.
  std::optional<CommandId> UndoCommand() const;
  std::optional<CommandId> RedoCommand() const;
  void Undo();
  void Redo();

  // After a save or an open: when the series is no longer modified, this is
  // the saved state (a failed save leaves the previous one).
  void MarkSaved();

  const QUndoStack& Stack() const { return stack_; }

 signals:
  // An undo or redo changed the series (records, properties, selection and
  // Modificada); the window stamps the current series name and refills.
  void Restored();

 private:
  void Push(QUndoCommand* step);
  void Forget();
  void AfterMove();

  TSerie& serie_;
  QUndoStack stack_;
};

// Keeps the texts of the undo and redo commands ("&Deshacer %s") naming the
// command each would take back or run again in the active series window,
// whenever the menu shows: "%s" is that command's menu text without "&" and
// "...", and goes with its space when there is none.
void FollowUndoTexts(QMenu* menu, QAction* undo, QAction* redo, std::function<const SeriesUndo*()> active,
                     std::function<QString(CommandId)> commandText);

}  // namespace zq

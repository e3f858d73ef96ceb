// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/command_ids.h"
#include "model/serie.h"

class QAction;
class QMenu;

namespace zq {

class CommandTarget;
class UndoStep;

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
//
// The history is bounded by a step count and by the bytes its steps hold:
// the oldest steps go to make room for a new one. A step larger than the
// whole budget is not kept (the command has run all the same): the history
// is then empty and says so (TooLargeToUndo).
class SeriesUndo : public QObject {
  Q_OBJECT
 public:
  static constexpr int kLimit = 100;  // steps kept; the oldest go first

  // The bytes the history of one series may hold: a quarter of the
  // machine's memory, at most 1 GiB (256 MiB when the memory is unknown).
  // A history is a convenience and must never be what makes the machine
  // swap: the series itself, which a step mirrors, the program and the
  // other series need the rest. 1 GiB still holds several whole-series
  // recalculations of the largest series a file may hold.
  static size_t DefaultByteBudget();

  explicit SeriesUndo(TSerie& serie, QObject* parent = nullptr, size_t byteBudget = DefaultByteBudget());
  ~SeriesUndo() override;

  // Answers undo and redo in the window's command table.
  void AnswerCommands(CommandTarget& target);

  SeriesMark Mark(bool wholeList = false) const;

  // After Add, Copy, Edit, Properties or Import: records replaced in place
  // (the selected one, or any when the mark holds them all), records
  // appended at the end, the properties changed.
  void PushChange(CommandId command, const SeriesMark& before);
  // After an operation that reported the records it replaced (Recalculate).
  void PushReplaced(CommandId command, const SeriesMark& before, std::vector<ReplacedSection> replaced);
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

  // The steps held, and how many of them are done (undo takes back the
  // last done one).
  int Count() const { return static_cast<int>(steps_.size()); }
  int Index() const { return index_; }
  // The bytes the steps hold, counted as each holds them at most.
  size_t Bytes() const { return bytes_; }
  size_t ByteBudget() const { return budget_; }
  // Whether the history is empty because the last command's step was
  // larger than the whole budget: undo is greyed and its hint says why.
  bool TooLargeToUndo() const { return tooLarge_; }

 signals:
  // An undo or redo changed the series (records, properties, selection and
  // Modificada); the window stamps the current series name and refills.
  void Restored();

 private:
  void Push(std::unique_ptr<UndoStep> step);
  void DropOldest();
  void Forget();
  void AfterMove();
  bool IsClean() const { return clean_ == index_; }

  TSerie& serie_;
  std::deque<std::unique_ptr<UndoStep>> steps_;
  int index_ = 0;  // steps done
  int clean_ = 0;  // the index of the saved state; -1 when out of reach
  size_t bytes_ = 0;
  size_t budget_;
  bool tooLarge_ = false;
};

// Keeps the texts of the undo and redo commands ("&Deshacer %s") naming the
// command each would take back or run again in the active series window,
// whenever the menu shows: "%s" is that command's menu text without "&" and
// "...", and goes with its space when there is none. While the history is
// empty because a step was too large to keep, undo's hint says so (15560).
void FollowUndoTexts(QMenu* menu, QAction* undo, QAction* redo, std::function<const SeriesUndo*()> active,
                     std::function<QString(CommandId)> commandText);

}  // namespace zq

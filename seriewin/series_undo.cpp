// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_undo.h"

#include <QAction>
#include <QMenu>
#include <QUndoCommand>
#include <algorithm>
#include <utility>

#include "gui/command_router.h"

namespace zq {
namespace {

// One step of the history. It is pushed after its operation ran, so the
// first redo, which the stack runs on push, has nothing to do. Each knows
// how many sections the series holds after it, so that a history that no
// longer matches the series (a change that pushed no step) is noticed
// instead of applied to the wrong records.
class Step : public QUndoCommand {
 public:
  Step(TSerie& serie, CommandId command, const SeriesMark& before)
      : serie_(serie), command_(command), seleccionBefore_(before.seleccion),
        seleccionAfter_(serie.Seleccion), countBefore_(before.count), countAfter_(serie.Secciones.Count()) {}

  CommandId Command() const { return command_; }
  bool CanUndo() const { return serie_.Secciones.Count() == countAfter_; }
  bool CanRedo() const { return serie_.Secciones.Count() == countBefore_; }

  void undo() override {
    Revert();
    serie_.Seleccion = seleccionBefore_;
  }
  void redo() override {
    if (pushed_) {
      pushed_ = false;
      return;
    }
    Apply();
    serie_.Seleccion = seleccionAfter_;
  }

 protected:
  virtual void Apply() = 0;
  virtual void Revert() = 0;

  TSerie& serie_;

 private:
  CommandId command_;
  int32_t seleccionBefore_, seleccionAfter_;
  size_t countBefore_, countAfter_;
  bool pushed_ = true;
};

// Records replaced in place, records appended at the end and the series'
// properties. The step holds the other version of what changed: undo and
// redo exchange it with the series' own.
class ChangeStep : public Step {
 public:
  ChangeStep(TSerie& serie, CommandId command, const SeriesMark& before,
             std::vector<ReplacedSeccion> replaced)
      : Step(serie, command, before), tipo_(before.tipo), calculoAutomatico_(before.calculoAutomatico),
        material_(before.material), replaced_(std::move(replaced)), base_(before.count) {}

 protected:
  void Apply() override {
    Exchange();
    for (const TSeccion& s : appended_) serie_.Secciones.Append(s);
    appended_.Clear();
  }
  void Revert() override {
    RecordList<TSeccion>& list = serie_.Secciones;
    appended_.Reserve(list.Count() - base_);
    for (size_t i = base_; i < list.Count(); ++i) appended_.Append(list[i]);
    while (list.Count() > base_) list.RemoveAt(list.Count() - 1);
    Exchange();
  }

 private:
  void Exchange() {
    std::swap(serie_.Tipo, tipo_);
    std::swap(serie_.CalculoAutomatico, calculoAutomatico_);
    std::swap(serie_.Material, material_);
    for (ReplacedSeccion& r : replaced_) std::swap(serie_.Secciones[r.position], r.before);
  }

  int32_t tipo_;
  bool calculoAutomatico_;
  TMaterial material_;
  std::vector<ReplacedSeccion> replaced_;
  size_t base_;                    // sections before the appended ones
  RecordList<TSeccion> appended_;  // held while undone
};

// One section removed at a position.
class RemoveStep : public Step {
 public:
  RemoveStep(TSerie& serie, const SeriesMark& before)
      : Step(serie, CommandId::kRemoveSection, before), position_(static_cast<size_t>(before.seleccion)),
        record_(before.selected) {}

 protected:
  void Apply() override {
    record_ = serie_.Secciones[position_];
    serie_.Secciones.RemoveAt(position_);
  }
  void Revert() override {
    RecordList<TSeccion>& list = serie_.Secciones;
    list.Append(record_);
    std::rotate(list.begin() + position_, list.end() - 1, list.end());
  }

 private:
  size_t position_;
  TSeccion record_;
};

// Moves the records so that position j receives the one that was at from[j],
// cycle by cycle, without a second list.
void Permute(RecordList<TSeccion>& list, const std::vector<uint32_t>& from) {
  std::vector<bool> placed(from.size());
  for (size_t start = 0; start < from.size(); ++start) {
    if (placed[start] || from[start] == start) continue;
    const TSeccion first = list[start];
    size_t j = start;
    for (;;) {
      placed[j] = true;
      const size_t source = from[j];
      if (source == start) {
        list[j] = first;
        break;
      }
      list[j] = list[source];
      j = source;
    }
  }
}

// The order a sort applied: position j took the record from order[j].
class SortStep : public Step {
 public:
  SortStep(TSerie& serie, const SeriesMark& before, std::vector<uint32_t> order)
      : Step(serie, CommandId::kSortSections, before), order_(std::move(order)) {}

 protected:
  void Apply() override { Permute(serie_.Secciones, order_); }
  void Revert() override {
    std::vector<uint32_t> back(order_.size());
    for (size_t j = 0; j < order_.size(); ++j) back[order_[j]] = static_cast<uint32_t>(j);
    Permute(serie_.Secciones, back);
  }

 private:
  std::vector<uint32_t> order_;
};

// A command's menu text in place of "%s"; without one, "%s" goes with the
// space before it.
QString Named(QString pattern, QString command) {
  if (command.isEmpty()) {
    pattern.replace(QStringLiteral(" %s"), QString());
    return pattern.replace(QStringLiteral("%s"), QString());
  }
  command.replace('&', QStringLiteral("&&"));  // no mnemonic of its own
  return pattern.replace(QStringLiteral("%s"), command);
}

}  // namespace

SeriesUndo::SeriesUndo(TSerie& serie, QObject* parent) : QObject(parent), serie_(serie) {
  stack_.setUndoLimit(kLimit);
  // A series that is new, or read damaged, has no saved state to return to.
  if (serie_.Modificada) stack_.resetClean();
}

SeriesUndo::~SeriesUndo() = default;

void SeriesUndo::AnswerCommands(CommandTarget& target) {
  target.OnCommand(
      CommandId::kUndo, [this] { Undo(); }, [this](CommandState& s) { s.enabled = stack_.canUndo(); });
  target.OnCommand(
      CommandId::kRedo, [this] { Redo(); }, [this](CommandState& s) { s.enabled = stack_.canRedo(); });
}

SeriesMark SeriesUndo::Mark(bool wholeList) const {
  SeriesMark m;
  m.count = serie_.Secciones.Count();
  m.seleccion = serie_.Seleccion;
  m.tipo = serie_.Tipo;
  m.calculoAutomatico = serie_.CalculoAutomatico;
  m.material = serie_.Material;
  m.modificada = serie_.Modificada;
  m.hasSelected = serie_.HasSelection();
  if (m.hasSelected) m.selected = serie_.Secciones[static_cast<size_t>(serie_.Seleccion)];
  m.hasAll = wholeList;
  if (wholeList) m.all = serie_.Secciones;
  return m;
}

void SeriesUndo::PushChange(CommandId command, const SeriesMark& before) {
  const RecordList<TSeccion>& list = serie_.Secciones;
  if (list.Count() < before.count) {
    Forget();  // these operations only append: the mark is not of this series
    return;
  }
  std::vector<ReplacedSeccion> replaced;
  if (before.hasAll) {
    for (size_t i = 0; i < before.count && i < before.all.Count(); ++i)
      if (!SameRecord(before.all[i], list[i])) replaced.push_back({i, before.all[i]});
  } else if (before.hasSelected && static_cast<size_t>(before.seleccion) < before.count) {
    const auto position = static_cast<size_t>(before.seleccion);
    if (!SameRecord(before.selected, list[position])) replaced.push_back({position, before.selected});
  }
  PushReplaced(command, before, std::move(replaced));
}

void SeriesUndo::PushReplaced(CommandId command, const SeriesMark& before,
                              std::vector<ReplacedSeccion> replaced) {
  if (serie_.Secciones.Count() < before.count) {
    Forget();
    return;
  }
  const bool properties = serie_.Tipo != before.tipo ||
                          serie_.CalculoAutomatico != before.calculoAutomatico ||
                          !SameMaterial(serie_.Material, before.material);
  if (replaced.empty() && !properties && serie_.Secciones.Count() == before.count) {
    // Nothing to save that was not there before.
    serie_.Modificada = before.modificada;
    return;
  }
  Push(new ChangeStep(serie_, command, before, std::move(replaced)));
}

void SeriesUndo::PushRemove(const SeriesMark& before) {
  const size_t count = serie_.Secciones.Count();
  if (count == before.count) {
    serie_.Modificada = before.modificada;
    return;
  }
  if (!before.hasSelected || count + 1 != before.count) {
    Forget();
    return;
  }
  Push(new RemoveStep(serie_, before));
}

void SeriesUndo::PushSort(const SeriesMark& before, std::vector<uint32_t> order) {
  if (order.size() != serie_.Secciones.Count() || order.size() != before.count) {
    Forget();
    return;
  }
  Push(new SortStep(serie_, before, std::move(order)));
}

void SeriesUndo::Push(QUndoCommand* step) {
  stack_.push(step);
  serie_.Modificada = !stack_.isClean();
}

void SeriesUndo::Forget() {
  stack_.clear();
  if (serie_.Modificada) stack_.resetClean();
}

std::optional<CommandId> SeriesUndo::UndoCommand() const {
  const int index = stack_.index();
  if (index == 0) return std::nullopt;
  return static_cast<const Step*>(stack_.command(index - 1))->Command();
}

std::optional<CommandId> SeriesUndo::RedoCommand() const {
  const int index = stack_.index();
  if (index == stack_.count()) return std::nullopt;
  return static_cast<const Step*>(stack_.command(index))->Command();
}

void SeriesUndo::Undo() {
  if (!stack_.canUndo()) return;
  if (!static_cast<const Step*>(stack_.command(stack_.index() - 1))->CanUndo()) {
    Forget();
    return;
  }
  stack_.undo();
  AfterMove();
}

void SeriesUndo::Redo() {
  if (!stack_.canRedo()) return;
  if (!static_cast<const Step*>(stack_.command(stack_.index()))->CanRedo()) {
    Forget();
    return;
  }
  stack_.redo();
  AfterMove();
}

void SeriesUndo::AfterMove() {
  serie_.Modificada = !stack_.isClean();
  emit Restored();
}

void SeriesUndo::MarkSaved() {
  // A save into a format that could not hold all of the series leaves it
  // modified: no step of the history is what the file holds.
  if (!serie_.Modificada)
    stack_.setClean();
  else
    stack_.resetClean();
}

void FollowUndoTexts(QMenu* menu, QAction* undo, QAction* redo, std::function<const SeriesUndo*()> active,
                     std::function<QString(CommandId)> commandText) {
  const auto update = [=, undoPattern = undo->text(), redoPattern = redo->text()] {
    const SeriesUndo* history = active ? active() : nullptr;
    const auto text = [&](std::optional<CommandId> command) {
      return command ? commandText(*command) : QString();
    };
    undo->setText(Named(undoPattern, history ? text(history->UndoCommand()) : QString()));
    redo->setText(Named(redoPattern, history ? text(history->RedoCommand()) : QString()));
  };
  update();
  QObject::connect(menu, &QMenu::aboutToShow, undo, update);
}

}  // namespace zq

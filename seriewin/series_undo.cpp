// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_undo.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <utility>
#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#include "gui/command_router.h"
#include "gui/qt_text.h"

namespace zq {

// One step of the history, pushed after its operation ran. Each knows how
// many sections the series holds after it, so that a history that no
// longer matches the series (a change that pushed no step) is noticed
// instead of applied to the wrong records.
class UndoStep {
 public:
  UndoStep(TSerie& serie, CommandId command, const SeriesMark& before)
      : serie_(serie), command_(command), seleccionBefore_(before.seleccion),
        seleccionAfter_(serie.Seleccion), countBefore_(before.count), countAfter_(serie.Secciones.Count()) {}
  virtual ~UndoStep() = default;

  CommandId Command() const { return command_; }
  bool CanUndo() const { return serie_.Secciones.Count() == countAfter_; }
  bool CanRedo() const { return serie_.Secciones.Count() == countBefore_; }
  // The bytes the step holds at most (done or undone): what the history's
  // budget counts, the same whichever way the step stands.
  virtual size_t Bytes() const = 0;

  void Undo() {
    Revert();
    serie_.Seleccion = seleccionBefore_;
  }
  void Redo() {
    Apply();
    serie_.Seleccion = seleccionAfter_;
  }

 protected:
  virtual void Apply() = 0;
  virtual void Revert() = 0;
  size_t CountBefore() const { return countBefore_; }
  size_t CountAfter() const { return countAfter_; }

  TSerie& serie_;

 private:
  CommandId command_;
  int32_t seleccionBefore_, seleccionAfter_;
  size_t countBefore_, countAfter_;
};

namespace {

using Step = UndoStep;

// Records replaced in place, records appended at the end and the series'
// properties. The step holds the other version of what changed: undo and
// redo exchange it with the series' own.
class ChangeStep : public Step {
 public:
  ChangeStep(TSerie& serie, CommandId command, const SeriesMark& before,
             std::vector<ReplacedSection> replaced)
      : Step(serie, command, before), tipo_(before.tipo), calculoAutomatico_(before.calculoAutomatico),
        material_(before.material), replaced_(std::move(replaced)), base_(before.count) {}

  // Undone, the step also holds the records it appended.
  size_t Bytes() const override {
    return sizeof(*this) + replaced_.capacity() * sizeof(ReplacedSection) +
           (CountAfter() - base_) * sizeof(TSeccion);
  }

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
    for (ReplacedSection& r : replaced_) std::swap(serie_.Secciones[r.position], r.before);
  }

  int32_t tipo_;
  bool calculoAutomatico_;
  TMaterial material_;
  std::vector<ReplacedSection> replaced_;
  size_t base_;                    // sections before the appended ones
  RecordList<TSeccion> appended_;  // held while undone
};

// One section removed at a position.
class RemoveStep : public Step {
 public:
  RemoveStep(TSerie& serie, const SeriesMark& before)
      : Step(serie, CommandId::kRemoveSection, before), position_(static_cast<size_t>(before.seleccion)),
        record_(before.selected) {}

  size_t Bytes() const override { return sizeof(*this); }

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

  // Undoing also needs the inverse order for a moment.
  size_t Bytes() const override { return sizeof(*this) + 2 * order_.capacity() * sizeof(uint32_t); }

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

// Undo's hint while the last change was too large to keep.
constexpr int kUndoTooLargeHint = 15560;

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

size_t SeriesUndo::DefaultByteBudget() {
  constexpr size_t kCap = size_t{1} << 30;
  size_t memory = 0;
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGE_SIZE)
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && pageSize > 0) memory = static_cast<size_t>(pages) * static_cast<size_t>(pageSize);
#endif
  if (memory == 0) return kCap / 4;
  return std::min(memory / 4, kCap);
}

SeriesUndo::SeriesUndo(TSerie& serie, QObject* parent, size_t byteBudget)
    : QObject(parent), serie_(serie), budget_(byteBudget) {
  // A series that is new, or read damaged, has no saved state to return to.
  if (serie_.Modificada) clean_ = -1;
}

SeriesUndo::~SeriesUndo() = default;

void SeriesUndo::AnswerCommands(CommandTarget& target) {
  target.OnCommand(
      CommandId::kUndo, [this] { Undo(); }, [this](CommandState& s) { s.enabled = index_ > 0; });
  target.OnCommand(
      CommandId::kRedo, [this] { Redo(); }, [this](CommandState& s) { s.enabled = index_ < Count(); });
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
  std::vector<ReplacedSection> replaced;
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
                              std::vector<ReplacedSection> replaced) {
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
  Push(std::make_unique<ChangeStep>(serie_, command, before, std::move(replaced)));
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
  Push(std::make_unique<RemoveStep>(serie_, before));
}

void SeriesUndo::PushSort(const SeriesMark& before, std::vector<uint32_t> order) {
  if (order.size() != serie_.Secciones.Count() || order.size() != before.count) {
    Forget();
    return;
  }
  Push(std::make_unique<SortStep>(serie_, before, std::move(order)));
}

void SeriesUndo::Push(std::unique_ptr<UndoStep> step) {
  // A new step branches off here: the undone ones can no longer be redone.
  while (Count() > index_) {
    bytes_ -= steps_.back()->Bytes();
    steps_.pop_back();
  }
  if (clean_ > index_) clean_ = -1;
  const size_t size = step->Bytes();
  tooLarge_ = size > budget_;
  if (tooLarge_) {
    // The command stands; nothing before it can be taken back either, since
    // every older step starts from the state this one would restore.
    while (!steps_.empty()) DropOldest();
    clean_ = -1;
    serie_.Modificada = true;
    return;
  }
  while (!steps_.empty() && (Count() >= kLimit || bytes_ + size > budget_)) DropOldest();
  steps_.push_back(std::move(step));
  bytes_ += size;
  ++index_;
  serie_.Modificada = !IsClean();
}

void SeriesUndo::DropOldest() {
  bytes_ -= steps_.front()->Bytes();
  steps_.pop_front();
  --index_;
  // The saved state went with the step that led away from it.
  if (clean_ == 0)
    clean_ = -1;
  else if (clean_ > 0)
    --clean_;
}

void SeriesUndo::Forget() {
  steps_.clear();
  bytes_ = 0;
  index_ = 0;
  tooLarge_ = false;
  clean_ = serie_.Modificada ? -1 : 0;
}

std::optional<CommandId> SeriesUndo::UndoCommand() const {
  if (index_ == 0) return std::nullopt;
  return steps_[static_cast<size_t>(index_ - 1)]->Command();
}

std::optional<CommandId> SeriesUndo::RedoCommand() const {
  if (index_ == Count()) return std::nullopt;
  return steps_[static_cast<size_t>(index_)]->Command();
}

void SeriesUndo::Undo() {
  if (index_ == 0) return;
  UndoStep& step = *steps_[static_cast<size_t>(index_ - 1)];
  if (!step.CanUndo()) {
    Forget();
    return;
  }
  step.Undo();
  --index_;
  AfterMove();
}

void SeriesUndo::Redo() {
  if (index_ == Count()) return;
  UndoStep& step = *steps_[static_cast<size_t>(index_)];
  if (!step.CanRedo()) {
    Forget();
    return;
  }
  step.Redo();
  ++index_;
  AfterMove();
}

void SeriesUndo::AfterMove() {
  serie_.Modificada = !IsClean();
  emit Restored();
}

void SeriesUndo::MarkSaved() {
  // A save into a format that could not hold all of the series leaves it
  // modified: no step of the history is what the file holds.
  clean_ = serie_.Modificada ? -1 : index_;
}

void FollowUndoTexts(QMenu* menu, QAction* undo, QAction* redo, std::function<const SeriesUndo*()> active,
                     std::function<QString(CommandId)> commandText) {
  const auto update = [=, undoPattern = undo->text(), redoPattern = redo->text(),
                       undoHint = undo->statusTip()] {
    const SeriesUndo* history = active ? active() : nullptr;
    const auto text = [&](std::optional<CommandId> command) {
      return command ? commandText(*command) : QString();
    };
    undo->setText(Named(undoPattern, history ? text(history->UndoCommand()) : QString()));
    undo->setStatusTip(history && history->TooLargeToUndo() ? StringText(kUndoTooLargeHint) : undoHint);
    redo->setText(Named(redoPattern, history ? text(history->RedoCommand()) : QString()));
  };
  update();
  QObject::connect(menu, &QMenu::aboutToShow, undo, update);
}

}  // namespace zq

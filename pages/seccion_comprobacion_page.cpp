// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_comprobacion_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "design/check_text.h"
#include "gui/qt_text.h"
#include "pages/templates.h"
#include "platform/c_numbers.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// Columns of the class table.
enum Column { kAccion, kParte, kC, kT, kRatio, kPsi, kAlfa, kLim1, kLim2, kLim3, kClase, kRho, kColumnCount };

QTableWidgetItem* Cell(const QString& text, bool right = true) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QString Num(double v, int digits = 4) { return QString::fromStdString(FormatG(v, digits)); }

QString Text(const std::string& cp1252) { return FromCp1252(cp1252); }

}  // namespace

SectionCheckPage::SectionCheckPage(const TSeccion& working, const TMaterial& material,
                                                   design::CheckOptions options, UnitSystem units, QWidget* parent)
    : PropertyPage(SeccionComprobacionTemplate(), parent), working_(working), material_(material),
      options_(options), units_(units) {}

void SectionCheckPage::SetupWindow() {
  auto* frame = Control<QLabel>(kComprobacionPartsId);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* table = new QTableWidget(0, kColumnCount, frame);
  table->setObjectName(QStringLiteral("ClassTable"));
  const QString length = FromCp1252(std::string(UnitFor(Quantity::kLength, units_).label));
  table->setHorizontalHeaderLabels({Text(StringById(15480)), Text(StringById(15481)),
                                    QStringLiteral("c (%1)").arg(length), QStringLiteral("t (%1)").arg(length),
                                    QStringLiteral("c/t"),
                                    QString::fromUtf8("\u03C8"), QString::fromUtf8("\u03B1"), Text(StringById(15482)),
                                    Text(StringById(15483)), Text(StringById(15484)), Text(StringById(15472)),
                                    QString::fromUtf8("\u03C1")});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->verticalHeader()->setVisible(false);
  table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setTextElideMode(Qt::ElideNone);
  layout->addWidget(table);
  Refresh();
}

void SectionCheckPage::showEvent(QShowEvent* event) {
  PropertyPage::showEvent(event);
  Refresh();
}

void SectionCheckPage::Refresh() {
  if (!Created()) return;
  const design::CheckResult r = design::CheckCrossSection(working_, material_, options_);
  const std::string materialName(material_.NombreText());
  QString head;
  if (r.fy) {
    head = QStringLiteral("Material: %1   fy = %2 %3%4   \u03B5 = %5   \u03B3M0 = %6   \u03B7 = %7")
               .arg(Text(materialName), Num(design::ShownStrength(r, units_), 6), Text(design::StrengthUnit(units_)),
                    r.strength.reduced ? Text(StringById(15485)) : QString(), Num(r.epsilon), Num(r.gammaM0),
                    Num(r.eta));
  } else {
    head = QStringLiteral("Material: %1   ").arg(Text(materialName)) + Text(StringById(r.reasonId));
  }
  if (auto* label = Control<QLabel>(kComprobacionMaterialId)) label->setText(head);

  if (auto* table = findChild<QTableWidget*>(QStringLiteral("ClassTable"))) {
    table->setRowCount(0);
    const double lengthFactor = UnitFor(Quantity::kLength, units_).shownPerStored;
    for (int a = 0; a < design::kActionCount; ++a) {
      const design::Classification& k = r.clase[static_cast<size_t>(a)];
      const QString action = Text(StringById(design::kActionNameIds[a]));
      auto addRow = [&]() {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, kAccion, Cell(action, false));
        return row;
      };
      if (k.count == 0) {
        const int row = addRow();
        const QString why = k.reasonId ? Text(StringById(k.reasonId)) : QString();
        table->setItem(row, kParte, Cell(why, false));
        table->setItem(row, kClase, Cell(k.clase ? QString::number(*k.clase) : QStringLiteral("-")));
        continue;
      }
      for (int i = 0; i < k.count; ++i) {
        const design::PartRow& p = k.parts[static_cast<size_t>(i)];
        const int row = addRow();
        QString name = Text(StringById(p.nameId));
        if (i == k.governing) name += QStringLiteral(" *");
        table->setItem(row, kParte, Cell(name, false));
        table->setItem(row, kC, Cell(Num(p.c * lengthFactor, 5)));
        table->setItem(row, kT, Cell(Num(p.t * lengthFactor, 4)));
        table->setItem(row, kRatio, Cell(Num(p.ratio)));
        const bool plate = p.rule == design::PartRule::kInternal || p.rule == design::PartRule::kOutstand;
        table->setItem(row, kPsi, Cell(plate ? Num(p.psi, 3) : QString()));
        table->setItem(row, kAlfa, Cell(plate ? Num(p.alpha, 3) : QString()));
        for (int l = 0; l < 3; ++l)
          table->setItem(row, kLim1 + l, Cell(p.limit[static_cast<size_t>(l)]
                                                   ? Num(*p.limit[static_cast<size_t>(l)])
                                                   : QStringLiteral("-")));
        table->setItem(row, kClase, Cell(QString::number(p.clase)));
        table->setItem(row, kRho, Cell(p.rho < 1 ? Num(p.rho, 4) : QString()));
      }
    }
  }

  QStringList results;
  if (r.fy) {
    for (const design::ResultLine& line : design::ResultLines(r))
      results << Text(design::ResultLineText(line, units_));
  }
  if (auto* label = Control<QLabel>(kComprobacionResultsId)) label->setText(results.join(QLatin1Char('\n')));
  QString notes;
  if (r.fy) notes = Text(StringById(15474) + " " + design::ShearBucklingText(r));
  if (auto* label = Control<QLabel>(kComprobacionNotesId)) label->setText(notes);
}

}  // namespace zq

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/property_sheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/qt_text.h"

namespace zq {

PropertyPage::PropertyPage(const DialogTemplate& t, QWidget* parent) : QWidget(parent), template_(t) {
  setFont(DialogFont());
  // The tab takes the page's size, so the sheet is as large as its largest
  // page even before that page was created.
  setMinimumSize(DialogSize(t));
}

void PropertyPage::EnsureCreated() {
  if (created_) return;
  created_ = true;
  built_ = BuildControls(this, template_);
  for (QWidget* w : built_.controls) w->show();
  SetupWindow();
  NameControlsByLabels(this);  // the labels as the page left them (units)
}

QWidget* PropertyPage::FirstFocus() const { return built_.firstEdit ? built_.firstEdit : built_.firstFocus; }

void PropertyPage::RunCleanup() {
  if (!created_ || cleaned_) return;
  cleaned_ = true;
  CleanupWindow();
}

void PropertyPage::showEvent(QShowEvent* event) {
  EnsureCreated();
  QWidget::showEvent(event);
}

PropertySheet::PropertySheet(QWidget* parent, const QString& caption) : QDialog(parent) {
  setWindowTitle(caption);
  setFont(DialogFont());
  tabs_ = new QTabWidget(this);
  ok_ = new QPushButton(QStringLiteral("Aceptar"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
  ok_->setObjectName(ControlName(1));
  cancel_->setObjectName(ControlName(2));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (isVisible()) FocusFirstOf(index);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PropertySheet::AddPage(PropertyPage* page) {
  pages_.push_back(page);
  tabs_->addTab(page, FromCp1252(page->Template().caption ? page->Template().caption : ""));
}

void PropertySheet::SetStartPage(int index) { tabs_->setCurrentIndex(index); }

bool PropertySheet::Run() { return exec() == QDialog::Accepted; }

void PropertySheet::done(int result) {
  // Pages write their controls back before the caller sees the result.
  if (!closing_) {
    closing_ = true;
    for (PropertyPage* page : pages_) page->RunCleanup();
  }
  QDialog::done(result);
}

void PropertySheet::showEvent(QShowEvent* event) {
  closing_ = false;
  QDialog::showEvent(event);
  FocusFirstOf(tabs_->currentIndex());
}

void PropertySheet::FocusFirstOf(int index) {
  if (index < 0 || index >= pages_.size()) return;
  PropertyPage* page = pages_[index];
  page->EnsureCreated();
  if (QWidget* first = page->FirstFocus()) first->setFocus(Qt::TabFocusReason);
}

}  // namespace zq

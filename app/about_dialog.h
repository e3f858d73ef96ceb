// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "gui/template_dialog.h"

// "Acerca de Zenquil": the logo, the version and three credit lines.
namespace zq {

extern const DialogTemplate kAcercaDe;

class AboutDialog : public TemplateDialog {
  Q_OBJECT
 public:
  AboutDialog(QWidget* owner, std::string version, std::string suffix);

 protected:
  void SetupWindow() override;

 private:
  std::string version_, suffix_;  // Windows-1252
};

}  // namespace zq

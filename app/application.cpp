// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QDesktopServices>
#include <QMetaObject>
#include <QToolBar>

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/mdi_client.h"
#include "app/menu_hints.h"
#include "app/options_sheet.h"
#include "app/window_geometry.h"
#include "files/materials_library.h"
#include "design/check_settings.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "gui/series_services.h"
#include "model/unit_system.h"
#include "platform/recent_files.h"
#include "platform/settings.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_window.h"

namespace zq {

ZenquilApp::ZenquilApp(std::string commandLineFile, std::unique_ptr<SeriesServices> services)
    : commandLineFile_(std::move(commandLineFile)), services_(std::move(services)),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  // Greyed menu items show their hints too.
  InstallMenuHintStyle();
  RecentFiles(kSettingsFile).WriteCount();
  LoadSettings(Data().settings);

  client_ = new MdiClient(services_.get());
  frame_ = new MainFrame(client_, router_);
  frame_->setAttribute(Qt::WA_DeleteOnClose, false);
  MdiClient::SetupRecords(Data());
  router_.SetChain([this] { return Chain(); });
  // The toolbar toggle's enabler reads the toolbar into the setting; it runs
  // only when its menu shows, so the setting follows the toolbar there.
  router_.SetMenuOnly(CommandId::kStandardToolbar);

  OnCommand(
      CommandId::kStandardToolbar, [this] { ToggleToolbar(); },
      [this](CommandState& s) {
        Data().settings.ToolbarVisible = frame_->ToolbarShown();
        s.checked = Data().settings.ToolbarVisible;
      });
  OnCommand(CommandId::kOptions, [this] { Options(); });
  OnCommand(CommandId::kHelpContents, [this] { HelpContents(); });
  OnCommand(CommandId::kReadMe, [this] { ReadMe(); });
  OnCommand(CommandId::kWebProduct, [this] { WebPage(true); });
  OnCommand(CommandId::kWebMaker, [this] { WebPage(false); });
  OnCommand(CommandId::kAbout, [this] { About(); });

  frame_->SetCloseQuery([this] {
    if (!CanClose()) return false;
    SaveWindowPlacement(PlacementOf(*frame_));
    return true;
  });
  frame_->SetDropHandler([this](const std::vector<std::string>& names) { OpenFiles(names); });
  frame_->SetRecentFilesSource([] { return RecentFiles(kSettingsFile).Entries(); },
                               [this](int id) { OpenRecentFile(id); });

  connect(client_, &QMdiArea::subWindowActivated, this, [this] { router_.UpdateAll(); });
  connect(client_, &MdiClient::SeriesWindowAdded, this, [this](SeriesWindow* w) {
    connect(w, &SeriesWindow::SeriesChanged, this, [this] { router_.UpdateAll(); });
    connect(w, &QObject::destroyed, this, [this] {
      QMetaObject::invokeMethod(
          this, [this] { router_.UpdateAll(); }, Qt::QueuedConnection);
    });
  });
  connect(&router_, &CommandRouter::CommandDone, this, [this] { router_.UpdateAll(); });
  router_.UpdateAll();
}

ZenquilApp::~ZenquilApp() {
  SaveSettings(Data().settings);
  delete frame_;
}

AppData& ZenquilApp::Data() const { return SharedAppData(); }

std::vector<CommandTarget*> ZenquilApp::Chain() const {
  return {client_->ActiveSeriesWindow(), client_, frame_, const_cast<ZenquilApp*>(this)};
}

void ZenquilApp::Start() {
  // Where the last run left it, fully visible on this desktop.
  RestoreWindowPlacement(*frame_);
  // Both run once the main window is up, in this order.
  QMetaObject::invokeMethod(
      this, [this] { ApplyToolbarSetting(); }, Qt::QueuedConnection);
  if (!commandLineFile_.empty())
    QMetaObject::invokeMethod(
        this, [this] { OpenCommandLineFile(); }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(
      this, [this] { emit Started(); }, Qt::QueuedConnection);
}

void ZenquilApp::ApplyToolbarSetting() {
  frame_->ShowToolbar(Data().settings.ToolbarVisible);
  router_.UpdateAll();
}

void ZenquilApp::OpenCommandLineFile() { client_->OpenSeriesFile(commandLineFile_); }

void ZenquilApp::OpenFiles(const std::vector<std::string>& names) {
  for (const std::string& name : names) client_->OpenSeriesFile(name);
}

void ZenquilApp::OpenRecentFile(int id) {
  if (const auto name = RecentFiles(kSettingsFile).EntryForCommand(id)) client_->OpenSeriesFile(*name);
}

bool ZenquilApp::CanClose() {
  // Every window is asked before any closes; one refusal keeps them all.
  // (There is no help engine to tell to close here.)
  return client_->CloseAll();
}

void ZenquilApp::ToggleToolbar() {
  Settings& s = Data().settings;
  s.ToolbarVisible = !s.ToolbarVisible;
  ApplyToolbarSetting();
  SaveSettings(s);
}

void ZenquilApp::Options() {
  Settings& s = Data().settings;
  std::string program = s.ProgramDir, series = s.SeriesDir, materials = s.MaterialsDir;
  bool standard = frame_->ToolbarShown();
  long units = UnitSystemFromSetting(s.Units) == UnitSystem::kEurocode ? 1 : 0;
  PropertySheet sheet(frame_, StringText(12004));
  sheet.AddPage(new FilesOptionsPage(&program, &series, &materials));
  sheet.AddPage(new ToolbarsOptionsPage(&standard));
  sheet.AddPage(new UnitsOptionsPage(&units));
  std::string material = s.DefaultMaterial;
  std::vector<std::string> names;
  const RecordList<TMaterial> library = ReadMaterialsLibraryQuietly(DefaultMaterialsLibraryFile(s.MaterialsDir));
  for (size_t i = 0; i < library.Count(); ++i) names.emplace_back(library[i].NombreText());
  sheet.AddPage(new MaterialOptionsPage(&material, std::move(names)));
  const design::CheckOptions checkBefore = design::LoadCheckOptions();
  design::CheckOptions check = checkBefore;
  sheet.AddPage(new CheckOptionsPage(&check));
  if (!sheet.Run()) return;
  if (material != s.DefaultMaterial) {
    s.DefaultMaterial = material;
    SaveDefaultMaterialSetting(material);
  }
  // Written only when changed, so that a settings file gains the section
  // from this page alone.
  if (check.gammaM0 != checkBefore.gammaM0 || check.eta != checkBefore.eta || check.norma != checkBefore.norma)
    design::SaveCheckOptions(check);
  s.ProgramDir = program;
  s.SeriesDir = series;
  s.MaterialsDir = materials;
  s.ToolbarVisible = standard;
  // OK always brings a shown toolbar back to the top edge.
  frame_->ShowToolbar(false);
  ApplyToolbarSetting();
  SaveSettings(s);
  ApplyUnits(units);
}

void ZenquilApp::ApplyUnits(long units) {
  // A setting the user never chose stays out of the file, and a value the
  // program does not know stays as it is until a choice replaces it.
  if (units == (UnitSystemFromSetting(Data().settings.Units) == UnitSystem::kEurocode ? 1 : 0)) return;
  Data().settings.Units = units;
  SaveUnitsSetting(units);
  // Open windows show the new units at once; sheets and reports get them
  // from the services when they open.
  for (SeriesWindow* w : client_->SeriesWindows())
    for (SeriesListModel* model : w->findChildren<SeriesListModel*>())
      model->UnitsChanged(UnitSystemFromSetting(units));
}

void ZenquilApp::HelpContents() {
  helpEngineUsed_ = openUrl_(QUrl::fromLocalFile(FileNameToQt(Data().settings.ProgramDir + "Zenquil.html")));
}

void ZenquilApp::ReadMe() {
  openUrl_(QUrl::fromLocalFile(FileNameToQt(Data().settings.ProgramDir + "Leame.txt")));
}

void ZenquilApp::WebPage(bool product) {
  const std::string& address = product ? Data().settings.WebProduct : Data().settings.WebMaker;
  if (address.empty()) return;
  // The address comes from the settings file: only web addresses are opened,
  // never a local program or file.
  const QUrl url(FromUtf8(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    helpEngineUsed_ = false;
    return;
  }
  helpEngineUsed_ = openUrl_(url);
}

void ZenquilApp::About() {
  AboutDialog dialog(frame_, AppInfo().Version, AppInfo().VersionSuffix);
  dialog.Run();
}

}  // namespace zq

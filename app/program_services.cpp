// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_services.h"

#include "app/application.h"
#include "gui/app_state.h"
#include "pages/catalogue_dialog.h"
#include "pages/program_catalogue.h"
#include "pages/seccion_sheet.h"
#include "pages/serie_properties.h"
#include "print/print_commands.h"

namespace zq {
namespace {

class ProgramServices : public SeriesServices {
 public:
  UnitSystem Units() override { return UnitSystemFromSetting(SharedAppData().settings.Units); }
  DecimalMark Mark() override { return DecimalMarkFromSetting(SharedAppData().settings.DecimalComma); }

  bool AddSection(QWidget* parent, TSerie& serie, const std::string& seriesName) override {
    return zq::AddSection(parent, serie, seriesName, Units(), Mark());
  }
  bool CopySection(QWidget* parent, TSerie& serie, const std::string& seriesName) override {
    return zq::CopySection(parent, serie, seriesName, Units(), Mark());
  }
  bool EditSection(QWidget* parent, TSerie& serie, const std::string& seriesName) override {
    return zq::EditSection(parent, serie, seriesName, Units(), Mark());
  }
  bool AddFromCatalogue(QWidget* parent, TSerie& serie, const std::string& seriesName) override {
    return zq::AddFromCatalogue(parent, serie, seriesName, ProgramCatalogue(), Units(), Mark());
  }
  bool Properties(QWidget* parent, TSerie& serie, const std::string& seriesName) override {
    return RunSerieProperties(parent, serie, seriesName, Units(), Mark());
  }

  bool PageSetupEnabled() override { return zq::PageSetupEnabled(); }
  bool PrintEnabled(const SeriesDocument& doc) override { return zq::PrintEnabled(doc); }
  void PageSetup(QWidget* parent) override { RunPageSetup(parent); }
  // The range dialog sets a job's range afresh each time, so every command
  // starts a job of its own.
  void Print(QWidget* parent, const SeriesDocument& doc) override {
    ReportJob job;
    RunPrint(parent, doc, job, Units(), kReportSecciones, Mark());
  }
  void PrintPreview(QWidget* parent, const SeriesDocument& doc) override {
    ReportJob job;
    RunPrintPreview(parent, doc, job, Units(), kReportSecciones, Mark());
  }
  void PrintSheets(QWidget* parent, const SeriesDocument& doc) override {
    ReportJob job;
    RunPrint(parent, doc, job, Units(), kReportFichas, Mark());
  }
};

}  // namespace

std::unique_ptr<SeriesServices> MakeProgramServices() { return std::make_unique<ProgramServices>(); }

std::unique_ptr<ZenquilApp> BuildZenquilApp(std::string commandLineFile) {
  return std::make_unique<ZenquilApp>(std::move(commandLineFile), MakeProgramServices());
}

}  // namespace zq

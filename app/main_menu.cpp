// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/mdi_client.h"
#include "gui/command_router.h"
#include "gui/icons.h"
#include "gui/qt_text.h"
#include "seriewin/series_undo.h"
#include "seriewin/series_window.h"

namespace zq {
namespace {

// The hint of a popup: the string one below its first command; none gives
// the empty hint, which clears the status bar.
QMenu* Popup(QMenuBar* bar, QMenu* parent, CommandRouter& router, const char* text, int hint) {
  auto* menu = new QMenu(FromCp1252(text), parent ? static_cast<QWidget*>(parent) : bar);
  menu->menuAction()->setStatusTip(hint ? StringText(hint) : QString());
  if (parent)
    parent->addMenu(menu);
  else
    bar->addMenu(menu);
  router.WatchMenu(menu);
  return menu;
}

// A command item: the text carries its shortcut text after a tab, as the
// menu resource does; the key itself is the accelerator.
QAction* Item(QMenu* menu, CommandRouter& router, CommandId id, const char* text, QKeySequence key = {},
              bool checkable = false) {
  QAction* action = router.AddCommand(id, FromCp1252(text), key, checkable);
  action->setToolTip(PlainMenuText(action->text()));
  const QIcon icon = CommandIcon(id);
  if (!icon.isNull()) action->setIcon(icon);
  action->setIconVisibleInMenu(false);
  menu->addAction(action);
  return action;
}

}  // namespace

QString PlainMenuText(const QString& text) {
  QString plain = text.section('\t', 0, 0);
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove('&');
  plain.replace(QChar(1), QChar('&'));
  if (plain.endsWith(QStringLiteral("..."))) plain.chop(3);
  return plain;
}

MainMenus BuildMainMenu(QMainWindow* frame, CommandRouter& router) {
  QMenuBar* bar = frame->menuBar();
  MainMenus m;
  const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

  m.file = Popup(bar, nullptr, router, "&Archivo", 1000);
  Item(m.file, router, CommandId::kNew, "&Nuevo...\tCtrl+U", ctrl(Qt::Key_U));
  Item(m.file, router, CommandId::kOpen, "&Abrir...\tCtrl+A", ctrl(Qt::Key_A));
  Item(m.file, router, CommandId::kClose, "&Cerrar");
  m.file->addSeparator();
  Item(m.file, router, CommandId::kSave, "&Guardar\tCtrl+G", ctrl(Qt::Key_G));
  Item(m.file, router, CommandId::kSaveAs, "G&uardar como...");
  m.file->addSeparator();
  Item(m.file, router, CommandId::kImport, "I&mportar...");
  m.file->addSeparator();
  Item(m.file, router, CommandId::kPageSetup, "&Preparar p\xE1gina...");
  // Print preview, served to the series window like page set-up and print.
  Item(m.file, router, CommandId::kPrintPreview, "&Vista preliminar...");
  Item(m.file, router, CommandId::kPrint, "&Imprimir...\tCtrl+P", ctrl(Qt::Key_P));
  // One page per section with its drawing, served like Print.
  Item(m.file, router, CommandId::kPrintSheets, "Imprimir &ficha...");
  m.file->addSeparator();
  Item(m.file, router, CommandId::kProperties, "P&ropiedades...");
  // The recent-files items go after this separator, before "Salir".
  m.file->addSeparator();
  Item(m.file, router, CommandId::kExit, "&Salir\tAlt+F4", QKeySequence(Qt::ALT | Qt::Key_F4));

  m.view = Popup(bar, nullptr, router, "&Ver", 0);
  m.toolbars = Popup(bar, m.view, router, "&Barras de herramientas", 2100);
  Item(m.toolbars, router, CommandId::kStandardToolbar, "&Est\xE1ndar", {}, true);
  m.view->addSeparator();
  // The columns the series lists show after their own.
  Item(m.view, router, CommandId::kChooseColumns, "&Columnas...");
  Item(m.view, router, CommandId::kOptions, "&Opciones...");

  m.sections = Popup(bar, nullptr, router, "&Secciones", 3000);
  Item(m.sections, router, CommandId::kAddSection, "&Agregar...\tCtrl+Insert", ctrl(Qt::Key_Insert));
  Item(m.sections, router, CommandId::kAddFromCatalogue, "Agregar de&l cat\xE1logo...");
  Item(m.sections, router, CommandId::kRemoveSection, "&Quitar\tCtrl+Supr", ctrl(Qt::Key_Delete));
  Item(m.sections, router, CommandId::kEditSection, "&Editar...\tCtrl+E", ctrl(Qt::Key_E));
  Item(m.sections, router, CommandId::kCopySection, "&Copiar...\tCtrl+C", ctrl(Qt::Key_C));
  m.sections->addSeparator();
  Item(m.sections, router, CommandId::kSortSections, "&Ordenar");
  Item(m.sections, router, CommandId::kRecalculate, "&Recalcular");
  m.sections->addSeparator();
  // The whole table, for a spreadsheet.
  Item(m.sections, router, CommandId::kCopyTable, "Copiar &tabla\tCtrl+May\xFAs+C",
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* undo = Item(m.sections, router, CommandId::kUndo, "&Deshacer %s\tCtrl+Z", ctrl(Qt::Key_Z));
  QAction* redo = Item(m.sections, router, CommandId::kRedo, "Re&hacer %s\tCtrl+Y", ctrl(Qt::Key_Y));
  redo->setShortcuts({ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  FollowUndoTexts(
      m.sections, undo, redo,
      [frame]() -> const SeriesUndo* {
        const auto* client = qobject_cast<MdiClient*>(frame->centralWidget());
        const SeriesWindow* window = client ? client->ActiveSeriesWindow() : nullptr;
        return window ? window->History() : nullptr;
      },
      [&router](CommandId id) {
        QAction* action = router.Action(id);
        return action ? PlainMenuText(action->text()) : QString();
      });

  m.window = Popup(bar, nullptr, router, "Ve&ntana", 24360);
  Item(m.window, router, CommandId::kCascade, "&Cascada");
  Item(m.window, router, CommandId::kTileOneAboveAnother, "Mosaico &horizontal");
  Item(m.window, router, CommandId::kTileSideBySide, "Mosaico &vertical");
  Item(m.window, router, CommandId::kArrangeIcons, "&Organizar iconos");
  Item(m.window, router, CommandId::kCloseAll, "C&errar todas");

  m.help = Popup(bar, nullptr, router, "Ay&uda", 0);
  Item(m.help, router, CommandId::kHelpContents, "&Contenido e \xEDndice\tF1", QKeySequence(Qt::Key_F1));
  Item(m.help, router, CommandId::kReadMe,
       "&L\xE9"
       "ame");
  m.help->addSeparator();
  m.web = Popup(bar, m.help, router, "Dalvin && Orrest en el &Web", 9200);
  Item(m.web, router, CommandId::kWebProduct, "&Zenquil");
  m.web->addSeparator();
  Item(m.web, router, CommandId::kWebMaker, "&Dalvin && Orrest");
  m.help->addSeparator();
  Item(m.help, router, CommandId::kAbout, "&Acerca de Zenquil");
  return m;
}

}  // namespace zq

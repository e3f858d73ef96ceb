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
QAction* Item(QMenu* menu, CommandRouter& router, int id, const char* text,
              QKeySequence key = {}, bool checkable = false) {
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
  Item(m.file, router, 1001, "&Nuevo...\tCtrl+U", ctrl(Qt::Key_U));
  Item(m.file, router, 1002, "&Abrir...\tCtrl+A", ctrl(Qt::Key_A));
  Item(m.file, router, 1003, "&Cerrar");
  m.file->addSeparator();
  Item(m.file, router, 1004, "&Guardar\tCtrl+G", ctrl(Qt::Key_G));
  Item(m.file, router, 1005, "G&uardar como...");
  m.file->addSeparator();
  Item(m.file, router, 1006, "I&mportar...");
  m.file->addSeparator();
  Item(m.file, router, 1201, "&Preparar p\xE1gina...");
  // Print preview, run by the printing hooks like page set-up and print.
  Item(m.file, router, 1202, "&Vista preliminar...");
  Item(m.file, router, 1300, "&Imprimir...\tCtrl+P", ctrl(Qt::Key_P));
  m.file->addSeparator();
  Item(m.file, router, 1901, "P&ropiedades...");
  // The recent-files items go after this separator, before "Salir".
  m.file->addSeparator();
  Item(m.file, router, 24310, "&Salir\tAlt+F4", QKeySequence(Qt::ALT | Qt::Key_F4));

  m.view = Popup(bar, nullptr, router, "&Ver", 0);
  m.toolbars = Popup(bar, m.view, router, "&Barras de herramientas", 2100);
  Item(m.toolbars, router, 2101, "&Est\xE1ndar", {}, true);
  m.view->addSeparator();
  Item(m.view, router, 2705, "&Opciones...");

  m.sections = Popup(bar, nullptr, router, "&Secciones", 3000);
  Item(m.sections, router, 3001, "&Agregar...\tCtrl+Insert", ctrl(Qt::Key_Insert));
  Item(m.sections, router, 3002, "&Quitar\tCtrl+Supr", ctrl(Qt::Key_Delete));
  Item(m.sections, router, 3003, "&Editar...\tCtrl+E", ctrl(Qt::Key_E));
  Item(m.sections, router, 3004, "&Copiar...\tCtrl+C", ctrl(Qt::Key_C));
  m.sections->addSeparator();
  Item(m.sections, router, 3005, "&Ordenar");
  Item(m.sections, router, 3006, "&Recalcular");
  m.sections->addSeparator();
  QAction* undo = Item(m.sections, router, 3007, "&Deshacer %s\tCtrl+Z", ctrl(Qt::Key_Z));
  QAction* redo = Item(m.sections, router, 3008, "Re&hacer %s\tCtrl+Y", ctrl(Qt::Key_Y));
  redo->setShortcuts({ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  FollowUndoTexts(
      m.sections, undo, redo,
      [frame]() -> const SeriesUndo* {
        const auto* client = qobject_cast<MdiClient*>(frame->centralWidget());
        const SeriesWindow* window = client ? client->ActiveSeriesWindow() : nullptr;
        return window ? window->History() : nullptr;
      },
      [&router](int id) { return id && router.Action(id) ? PlainMenuText(router.Action(id)->text()) : QString(); });

  m.window = Popup(bar, nullptr, router, "Ve&ntana", 24360);
  Item(m.window, router, 24361, "&Cascada");
  Item(m.window, router, 24363, "Mosaico &horizontal");
  Item(m.window, router, 24362, "Mosaico &vertical");
  Item(m.window, router, 24364, "&Organizar iconos");
  Item(m.window, router, 24365, "C&errar todas");

  m.help = Popup(bar, nullptr, router, "Ay&uda", 0);
  Item(m.help, router, 9101, "&Contenido e \xEDndice\tF1", QKeySequence(Qt::Key_F1));
  Item(m.help, router, 9103, "&L\xE9" "ame");
  m.help->addSeparator();
  m.web = Popup(bar, m.help, router, "Dalvin && Orrest en el &Web", 9200);
  Item(m.web, router, 9201, "&Zenquil");
  m.web->addSeparator();
  Item(m.web, router, 9203, "&Dalvin && Orrest");
  m.help->addSeparator();
  Item(m.help, router, 9105, "&Acerca de Zenquil");
  return m;
}

}  // namespace zq

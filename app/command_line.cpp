// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <string_view>

#include "platform/cp1252.h"
#include "platform/settings.h"

namespace zq {

std::string JoinCommandLine(int argc, const char* const* argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return joined;
}

std::optional<std::string> InformationRequest(int argc, const char* const* argv) {
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--version" || option == "-V") {
    const AppInfoRecord& info = AppInfo();
    std::string text = Cp1252ToUtf8(info.ProgramName) + " " + Cp1252ToUtf8(info.Version);
    if (info.VersionSuffix[0] != '\0') text += " " + Cp1252ToUtf8(info.VersionSuffix);
    return text + "\n";
  }
  if (option == "--help" || option == "-h")
    return "Uso: zenquil [ARCHIVO]\n"
           "       zenquil --help | --version\n"
           "Series de secciones transversales y sus t\u00E9rminos de secci\u00F3n.\n"
           "\n"
           "Abre ARCHIVO (una serie .zql, .txt, .prf o .mtp) al empezar. Todo lo que\n"
           "sigue a la orden forma un solo nombre de archivo, aunque lleve espacios.\n"
           "\n"
           "  -h, --help      muestra esta ayuda y termina\n"
           "  -V, --version   muestra la versi\u00F3n y termina\n"
           "\n"
           "Para abrir un archivo que se llame como una opci\u00F3n, escriba ./--help.\n"
           "Las \u00F3rdenes sin ventana est\u00E1n en zenquil-cli (zenquil-cli --help).\n";
  return std::nullopt;
}

}  // namespace zq

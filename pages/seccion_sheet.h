// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

#include "model/serie.h"
#include "model/unit_system.h"

class QWidget;

// The section sheet: Add, Copy and Edit of one section of a series through
// the "General" page, on a working copy that reaches the series only on OK.
namespace zq {

// Runs the sheet on the series. fromExisting starts from the section at
// position (else from the empty section); replace overwrites that section on
// OK (else the working section is appended and selected). serieName is the
// series name (Windows-1252). A new section takes the series' type; an
// edited one (replace) keeps its own. True when the sheet ended with OK and
// the series changed (Modificada set). units: those the pages show.
bool RunSectionSheet(QWidget* parent, TSerie& serie, const std::string& serieName, bool fromExisting,
                   bool replace, size_t position, UnitSystem units);

// The three commands. Copy and Edit act on the selected section and do
// nothing when there is none. After a true result the caller refreshes its
// list: one row appended for Add and Copy (the new last section is
// selected), in full for Edit.
bool AddSection(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units);
bool CopySection(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units);
bool EditSection(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units);

}  // namespace zq

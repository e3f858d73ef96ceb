// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drop-down list named by its label for assistive technology. Qt's own
// interface for a combo box on Linux gives its current item as its name (the
// label being left to a relation), so a screen reader announces "IPE" where
// the field is "Familia". Installed, a combo box with an accessible name
// gives that name, and its current item as its value; one without keeps the
// current item as name. Editable combo boxes keep Qt's interface.
namespace zq {

// Installs the interface for every QComboBox created from now on; once.
void InstallAccessibleComboBox();

}  // namespace zq

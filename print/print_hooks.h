#pragma once

// Hands the series window its printing operations: page set-up, print,
// print preview and the printer check.
namespace zq {

void InstallPrintHooks();

}  // namespace zq

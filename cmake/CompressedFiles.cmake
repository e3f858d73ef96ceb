# SPDX-License-Identifier: GPL-3.0-or-later
# Files installed compressed, as Debian wants manual pages and changelogs:
# gzip -9 without the name and time stamp, so the bytes depend on the text
# alone.
include_guard(GLOBAL)
find_program(ZENQUIL_GZIP gzip REQUIRED)

# Compresses SOURCE to <binary dir>/<NAME>.gz when the tree is built and
# installs it in DESTINATION.
function(zenquil_install_gzipped SOURCE NAME DESTINATION)
  set(plain ${CMAKE_CURRENT_BINARY_DIR}/gz/${NAME})
  add_custom_command(
    OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${SOURCE} ${plain}
    COMMAND ${ZENQUIL_GZIP} -9nf ${plain}
    DEPENDS ${SOURCE}
    COMMENT "Compressing ${NAME}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gz_${NAME}" target)
  add_custom_target(${target} ALL DEPENDS ${plain}.gz)
  install(FILES ${plain}.gz DESTINATION ${DESTINATION})
endfunction()

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/json_writer.h"
#include "model/seccion.h"

// Records as JSON objects keyed by their field names, in stored units.
namespace zq::cli {

// {Tipo, a..h, A, Avy, Avz, It, Iy, Iz, Wt, Wy, Wz, p, yG, zG, Serie, Nombre},
// then, given terminos, the key "terminos" with it ("calculados" or
// "introducidos"), and with withProperties the key "propiedades" last
// (WritePropiedades).
void WriteSeccion(JsonWriter& json, const TSeccion& s, bool withProperties = false,
                  const char* terminos = nullptr);
// The same keys inside an object the caller opened and closes (to add keys
// of its own after them).
void WriteSeccionFields(JsonWriter& json, const TSeccion& s, bool withProperties = false,
                        const char* terminos = nullptr);

// The key "propiedades" and an object of the section's properties in
// stored units (m, m2, m3, m4, m6, rad), keyed by their field names, null
// where a value is absent; all null when the section has none.
void WritePropiedades(JsonWriter& json, const TSeccion& s);

}  // namespace zq::cli

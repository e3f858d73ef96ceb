#pragma once
#include "cli/json_writer.h"
#include "model/seccion.h"

// Records as JSON objects keyed by their field names, in stored units.
namespace zq::cli {

// {Tipo, a..h, A, Avy, Avz, It, Iy, Iz, Wt, Wy, Wz, p, yG, zG, Serie, Nombre}
void WriteSeccion(JsonWriter& json, const TSeccion& s);

}  // namespace zq::cli

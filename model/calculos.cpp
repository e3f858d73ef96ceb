// Placeholder until the calculations land.
#include "model/seccion.h"
namespace zq {
void CalcularCentro(TSeccion&) {}
void CalcularTerminos(TSeccion&, double) {}
}  // namespace zq

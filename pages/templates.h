// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/dialog_templates.h"

// The dialog resources of the editing pages and dialogs, each defined beside
// its class.
namespace zq {

const DialogTemplate& SeccionGeneralTemplate();      // "SECCIONGENERAL", the section page
const DialogTemplate& SeccionTemplate();             // "SECCION", series type and flag
const DialogTemplate& MaterialTemplate();            // "MATERIAL", the series material
const DialogTemplate& SerieEstadisticasTemplate();   // "SERIEESTADISTICAS"
const DialogTemplate& SerieMaterialesTemplate();     // "SERIEMATERIALES", library pick
const DialogTemplate& SeccionPropiedadesTemplate();  // "SECCIONPROPIEDADES", values and drawing
const DialogTemplate& SeccionComprobacionTemplate(); // "SECCIONCOMPROBACION", the EN 1993-1-1 check
const DialogTemplate& CatalogueTemplate();           // "CATALOGO", the profile catalogue

}  // namespace zq

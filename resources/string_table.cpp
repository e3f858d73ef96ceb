// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "resources/string_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace zq {
namespace {

// One numbered text, in Windows-1252 bytes.
struct Entry {
  int id;
  const char* text;
};

// Every numbered text, sorted by id for the binary search below. A command,
// its hint and its toolbar bitmap share one number; a popup's hint is one
// below its first command.
constexpr Entry kStrings[] = {
    // Command and popup hints, shown in the status bar
    {1000, "Crea, abre, guarda, imprime series de secciones o sale de Zenquil."},
    {1001, "Crea una serie de secciones nueva."},
    {1002, "Abre una serie de secciones existente."},
    {1003, "Cierra todas las ventanas de la serie de secciones activa."},
    {1004, "Guarda la serie de secciones activa."},
    {1005, "Guarda una copia de la serie de secciones en un archivo diferente."},
    {1006, "Importa archivos de diferentes formatos."},
    {1201, "Cambia la configuraci\xF3n de la p\xE1gina."},
    {1202, "Muestra las p\xE1ginas tal como se imprimir\xE1n."},
    {1300, "Imprime la serie de secciones actual."},
    {1301, "Imprime una ficha por secci\xF3n, con su dibujo a escala y sus propiedades."},
    {1901, "Muestra las propiedades de la serie de secciones activa."},
    {2100, "Muestra u oculta barras de herramientas."},
    {2101, "Muestra u oculta la barra de herramientas Est\xE1ndar."},
    {2704, "Elige las columnas que la lista de secciones muestra tras las suyas."},
    {2705, "Cambia las opciones de Zenquil."},
    {3000, "Agrega, quita, edita, copia y ordena las secciones."},
    {3001, "Agrega nuevas secciones."},
    {3002, "Quita la secci\xF3n seleccionada."},
    {3003, "Edita la secci\xF3n seleccionada."},
    {3004, "Copia la secci\xF3n seleccionada."},
    {3005, "Ordena las secciones."},
    {3006, "Recalcula los t\xE9rminos de las secciones."},
    {3007, "Deshace el \xFAltimo cambio de la serie de secciones."},
    {3008, "Rehace el \xFAltimo cambio deshecho."},
    {3009, "Copia la tabla de secciones al portapapeles para una hoja de c\xE1lculo."},
    {3010, "Agrega perfiles del cat\xE1logo de perfiles."},
    {9101, "Muestra Temas de Ayuda."},
    {9103, "Muestra el archivo L\xE9" "ame."},
    {9105, "Muestra informaci\xF3n sobre el programa, n\xFAmero de versi\xF3n y copyright."},
    {9200, "Obtiene ayuda e informaci\xF3n sobre otros productos en Internet."},
    {9201, "Muestra la p\xE1gina de Zenquil en el Web."},
    {9203, "Muestra el sitio de Dalvin & Orrest en el Web."},
    // Print range message
    {10300, "Rango imposible."},
    // File dialog filters, default extensions and the untitled series name
    {11007,
     "Secciones Zenquil (*.zql)|*.zql|"
     "Perfiles PRF (*.prf)|*.prf|"
     "Archivos de texto (*.txt)|*.txt|"
     "Hojas de c\xE1lculo (*.csv)|*.csv|"
     "Todos los archivos (*.*)|*.*|"},
    {11008, "zql"},
    {11009, "Materiales Morvex (*.mvx)|*.mvx|Todos los archivos (*.*)|*.*|"},
    {11010, "mvx"},
    {11011, "Sec%d.zql"},
    // File messages
    {11020,
     "Se ha cambiado la serie de secciones %s.\n\n"
     "\xBF" "Desea guardar los cambios?"},
    {11021, "Archivo de un formato desconocido."},
    {11026, "Archivo de secciones de una versi\xF3n inferior a Zenquil %s."},
    {11027, "Archivo de secciones de una versi\xF3n superior a Zenquil %s."},
    {11028, "Archivo de materiales de una versi\xF3n inferior a Morvex %s."},
    {11029, "Archivo de materiales de una versi\xF3n superior a Morvex %s."},
    {11030, "No se puede abrir el archivo %s."},
    {11031, "No se puede escribir el archivo %s."},
    {11032, "El archivo %s est\xE1 da\xF1" "ado."},
    {11033, "No hay memoria suficiente para abrir el archivo %s."},
    {11034,
     "%s secciones perder\xE1n su tipo propio al guardar en este formato.\n\n"
     "\xBF" "Desea continuar?"},
    // Profile catalogue messages
    {11035, "No se puede abrir el cat\xE1logo de perfiles %s."},
    {11036, "El cat\xE1logo de perfiles %s es demasiado grande."},
    {11037, "El archivo %s no es un cat\xE1logo de perfiles."},
    {11038, "Se han omitido las filas incorrectas del cat\xE1logo de perfiles (l\xEDneas %s)."},
    // Spreadsheet table messages: 11039 names the file and the lines of 15370
    {11039, "Se han omitido las filas incorrectas del archivo %s."},
    // What a save in a format loses: 11040 lists the items of 15550 to 15559
    {11040,
     "Al guardar en este formato se perder\xE1 lo siguiente: %s.\n\n"
     "\xBF" "Desea continuar?"},
    // Terms that do not follow the dimensions: the question on closing the section sheet
    {11042,
     "Se han cambiado las dimensiones de la secci\xF3n %s sin calcular sus t\xE9rminos.\n\n"
     "\xBF" "Desea calcular los t\xE9rminos a partir de las dimensiones?"},
    // Report page texts
    {11300, "%02d/%02d/%04d"},
    {11301, "P\xE1gina %d"},
    {11302,
     "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF"
     "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF"
     "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF"
     "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF"},
    {11304, "Imprimir "},
    // Toolbar and options captions
    {12000, "Est\xE1ndar"},
    {12004, "Opciones"},
    // Shape type names
    {15000, "Gen\xE9rica"},
    {15001, "Rectangular"},
    {15002, "Secci\xF3n T"},
    {15003, "Secci\xF3n L"},
    {15004, "Caj\xF3n"},
    {15005, "Secci\xF3n I"},
    {15006, "Circular"},
    {15007, "Tubular"},
    {15008, "Secci\xF3n U"},
    {15009, "El\xEDptica"},
    {15010, "El\xEDptica hueca"},
    {15011, "Doble U tipo I"},
    {15012, "Doble U tipo II"},
    {15013, "Doble L"},
    // Report heading, section sheet captions and print range labels
    {15051, "Secciones de la serie"},
    {15052, "Nueva Secci\xF3n"},
    {15053, "Secci\xF3n %d"},
    {15057, "De la secci\xF3n n\xFAmero"},
    {15058, "A la secci\xF3n n\xFAmero"},
    // Series list column headers
    {15060, "Nombre"},
    {15061, "a (cm)"},
    {15062, "b (cm)"},
    {15063, "c (cm)"},
    {15064, "d (cm)"},
    {15065, "e (cm)"},
    {15066, "f (cm)"},
    {15067, "g (cm)"},
    {15068, "h (cm)"},
    {15069, "A (cm\xB2)"},
    {15070, "Avy (cm\xB2)"},
    {15071, "Iy (cm4)"},
    {15072, "Wy (cm\xB3)"},
    {15073, "Avz (cm\xB2)"},
    {15074, "Iz (cm4)"},
    {15075, "Wz (cm\xB3)"},
    {15076, "It (cm4)"},
    {15077, "Wt (cm\xB3)"},
    {15078, "p (kp/m)"},
    // Report column header and the three lines of a section
    {15079,
     " Nombre                                "
     "Eje   A(cm\xB2)    I(cm4)   W(cm\xB3)  p(kp/m)"},
    {15080, " %-37.37s   x %8.1lf %9.1lf %8.1lf %8.1lf\xA0"},
    {15081, "                                         y %8.1lf %9.1lf %8.1lf\xA0"},
    {15082, "                                         z %8.1lf %9.1lf %8.1lf\xA0"},
    // The list's type column header
    {15083, "Tipo"},
    // Material type names
    {15100, "(Ninguno)"},
    {15101, "Acero"},
    {15102, "Hormig\xF3n"},
    {15103, "F.Bloques"},
    {15104, "F.Piedra"},
    {15105, "F.Ladrillo"},
    {15106, "Madera"},
    {15107, "Metal"},
    {15108, "Gen\xE9rico"},
    // Material library dialog caption
    {15180, "Materiales %s"},
    // Recalculation question
    {15200,
     "Se recalcular\xE1n los t\xE9rminos de todas las secciones.\n\n"
     "\xBF" "Desea continuar?"},
    // Section properties page: caption, then the value labels in the order
    // of PropertyFields (15300 to 15319)
    {15300, "Propiedades"},
    {15301, "yG (cm)"},
    {15302, "zG (cm)"},
    {15303, "Wely sup (cm\xB3)"},
    {15304, "Wely inf (cm\xB3)"},
    {15305, "Welz izq (cm\xB3)"},
    {15306, "Welz der (cm\xB3)"},
    {15307, "Wply (cm\xB3)"},
    {15308, "Wplz (cm\xB3)"},
    {15309, "Iyz (cm4)"},
    {15310, "Iu (cm4)"},
    {15311, "Iv (cm4)"},
    {15312, "alfa (\xB0)"},
    {15313, "iy (cm)"},
    {15314, "iz (cm)"},
    {15315, "iu (cm)"},
    {15316, "iv (cm)"},
    {15317, "yS (cm)"},
    {15318, "zS (cm)"},
    {15319, "Iw (cm6)"},
    // The profile catalogue dialog and the comparison with the catalogue
    {15320, "Cat\xE1logo de perfiles"},
    {15321, "Cat\xE1&logo..."},
    {15322, "&Familia:"},
    {15323, "&Buscar:"},
    {15324, "Todas"},
    {15325, "Nombre"},
    {15326, "Cat\xE1logo"},
    {15327, "Zenquil"},
    {15328, "Dif. (%)"},
    {15329, "Valores del cat\xE1logo y de Zenquil"},
    // The section sheet report and the drawing to scale (15330 to 15359)
    {15330, "Fichas de secciones"},
    {15331, "Tipo: %s"},
    {15332, "Material: %s"},
    {15333, "Dimensiones"},
    {15334, "T\xE9rminos"},
    {15335, "Dibujo a escala"},
    {15336, "La secci\xF3n %s no se puede dibujar: sus dimensiones no describen su forma."},
    {15337, "Valores"},
    {15338, "Zenquil calcula aristas vivas: el cat\xE1logo cuenta los redondeos de acuerdo entre alma y alas."},
    {15339, "Zenquil calcula alas paralelas de espesor medio sin redondeos: el cat\xE1logo, alas inclinadas con redondeos."},
    {15340, "Zenquil calcula esquinas vivas: el cat\xE1logo, esquinas redondeadas."},
    {15341, "Zenquil y el cat\xE1logo calculan el mismo tubo: las diferencias son de redondeo."},
    {15342, "La secci\xF3n no es un perfil del cat\xE1logo: su nombre o sus dimensiones no son los de ninguno."},
    // The spreadsheet table (15370 to 15379): the file and the skipped lines of 11039
    {15370, "%s (l\xEDneas %s)"},
    // Why a section has no terms (the command line's calc)
    {15380, "Los t\xE9rminos son 0: %s"},
    {15381, "una secci\xF3n gen\xE9rica no tiene f\xF3rmulas; sus t\xE9rminos se escriben a mano."},
    {15382, "a debe ser mayor que 0."},
    {15383, "b debe ser mayor que 0."},
    {15384, "c debe ser mayor que 0."},
    {15385, "d debe ser mayor que 0."},
    {15386, "e no puede ser menor que 0."},
    {15387, "2\xB7" "d debe ser menor o igual que a."},
    {15388, "2\xB7" "c debe ser menor o igual que b."},
    {15389, "2\xB7" "b debe ser menor que a."},
    {15390, "b debe ser mayor que c."},
    {15391, "b debe ser mayor que 2\xB7" "c."},
    {15392, "a debe ser mayor que 2\xB7" "c."},
    {15393, "las f\xF3rmulas no dan un n\xFAmero finito con estas dimensiones."},
    // The report's column header with the units filled in (area, inertia,
    // modulus, weight per length).
    {15400,
     " Nombre                                "
     "Eje   A(%s)    I(%s)   W(%s)  p(%s)"},
    // Root fillets and corner radii (15420 to 15449): the radius each type
    // takes, why a radius gives no terms, and the comparison with the
    // catalogue of a section with its radii
    {15420, "Radio de acuerdo"},
    {15421, "Radio de los extremos de las alas"},
    {15422, "Radio exterior de las esquinas"},
    {15423, "Radio interior de las esquinas"},
    {15424, "un radio no puede ser menor que 0."},
    {15425, "el radio no cabe entre las chapas de la secci\xF3n."},
    {15426, "la esquina interior del caj\xF3n no cabe dentro de la exterior."},
    {15427, "Zenquil y el cat\xE1logo cuentan los redondeos del perfil: las diferencias son de redondeo."},
    {15428, "Zenquil calcula alas paralelas de espesor medio con el redondeo de acuerdo: el cat\xE1logo, alas inclinadas."},
    {15429, "Zenquil y el cat\xE1logo cuentan las esquinas redondeadas de EN 10219-2: las diferencias son de redondeo."},
    {15430, "Los valores del cat\xE1logo para SHS son de esquinas vivas: Zenquil cuenta las esquinas redondeadas de EN 10219-2."},
    // An item of 11040: what a PRF file cannot hold
    {15431, "los radios de %s secciones"},
    // Tapered flanges of I and U sections: the slope's label (rise per
    // metre of flange: cm/m is per cent), why a slope gives no terms, the
    // comparison with the catalogue of a tapered profile
    {15432, "Pendiente del ala (0: alas paralelas)"},
    {15433, "la pendiente del ala debe estar entre 0 y el 25 % (25 cm o 250 mm por metro) y dejar espesor en el extremo del ala."},
    {15434, "Zenquil y el cat\xE1logo cuentan las alas inclinadas y los redondeos del perfil: las diferencias son de redondeo."},
    // An item of 11040, as 15431
    {15435, "las pendientes de ala de %s secciones"},
    // The slope's edit label, per cent with cm, per mille with mm
    {15436, "f (%):"},
    {15437, "f (\x89):"},
    // The accuracy note of tapered flanges
    {15438, "Alas inclinadas: It se calcula con cada ala como su espesor variable y la uni\xF3n con el espesor medio; frente a las tablas sale hasta un 3 % mayor en los IPN y un 7 % en los UPN (del lado inseguro)."},
    // The cross-section check (15450 to 15499): EN 1993-1-1 and EN 1993-1-5
    {15450, "Comprobaci\xF3n"},
    {15451, "Compresi\xF3n"},
    {15452, "Flexi\xF3n y"},
    {15453, "Flexi\xF3n z"},
    {15454, "Ala superior"},
    {15455, "Ala inferior"},
    {15456, "Alma"},
    {15457, "Ala"},
    {15458, "Ala horizontal"},
    {15459, "Ala vertical"},
    {15460, "Pared (d/t)"},
    {15461, "Angular h/t"},
    {15462, "Angular (b+h)/2t"},
    {15464, "secci\xF3n maciza: no est\xE1 sujeta a abolladura local."},
    {15465, "la Tabla 5.2 no da l\xEDmites para secciones el\xEDpticas huecas: no clasificada."},
    {15466, "secci\xF3n gen\xE9rica: no clasificada."},
    {15467, "resistencia de clase 4 no calculada"},
    {15468, "el material no tiene resistencia fk: no se comprueba."},
    {15469, "espesor mayor que 80 mm: la Tabla 3.1 no da fy."},
    {15470, "las dimensiones no describen la forma: no se comprueba."},
    {15471, "gamma M0 o eta no v\xE1lidos: no se comprueba."},
    {15472, "clase"},
    {15473, "Comprobaci\xF3n (EN 1993-1-1)"},
    {15474, "Abolladura por cortante (6.2.6(6)):"},
    {15475, "Material: %s   fy = %s %s   epsilon = %s   gamma M0 = %s   eta = %s"},
    {15480, "Acci\xF3n"},
    {15481, "Parte"},
    {15482, "L\xEDmite 1"},
    {15483, "L\xEDmite 2"},
    {15484, "L\xEDmite 3"},
    {15485, " (Tabla 3.1: t > 40 mm)"},
    {15486, "Clases (EN 1993-1-1 Tabla 5.2; * la parte que fija la clase)"},
    {15487, "Resistencias (EN 1993-1-1 6.2.3 a 6.2.6)"},
    {15490, "&Coeficientes parciales"},
    {15491, "gamma M0:"},
    {15492, "eta (EN 1993-1-5 5.1):"},
    {15493, "&Norma"},
    {15494, "Euroc\xF3" "digo (EN 1993-1-1; gamma M0 el de arriba)"},
    {15495, "CTE DB SE-A (gamma M0 = 1,05)"},
    // The list columns chooser (15500 to 15529)
    {15500, "Columnas"},
    {15501, "&Columnas que la lista muestra tras las suyas:"},
    {15502, "Clase compresi\xF3n"},
    {15503, "Clase flexi\xF3n y"},
    {15504, "Clase flexi\xF3n z"},
    // The spreadsheet table (15530 to 15549): why 11039 skipped a row, and what
    // 11031 says when a table cannot hold a section's type
    {15530, "l\xEDnea %s: %s"},
    {15531, "\xAB%s\xBB no es un n\xFAmero"},
    {15532, "falta \xAB%s\xBB, que el tipo de la secci\xF3n necesita"},
    {15533, "\xAB%s\xBB no es un tipo de secci\xF3n"},
    {15534, "tiene m\xE1s celdas que la cabecera"},
    {15535, "el archivo termina a mitad de la fila"},
    {15536, "unas comillas sin cerrar o texto tras ellas"},
    {15537, "%s (la secci\xF3n %s es de un tipo que una tabla no puede guardar: %s)"},
    // The items of 11040, joined by ", " and, before the last, 15555
    {15550, "el material %s"},
    {15551, "el material"},
    {15552, "el tipo de la serie"},
    {15553, "el c\xE1lculo autom\xE1tico"},
    {15554, "el tipo propio de %s secciones"},
    {15555, " y "},
    // Undo history (15560) and the box's torsional modulus note (15561)
    {15560,
     "No se puede deshacer: el \xFAltimo cambio ocupa m\xE1s memoria de la que se reserva para deshacer."},
    {15561, "Caj\xF3n con paredes de distinto espesor: Wt se toma sobre la pared m\xE1s gruesa y supera el que resiste la m\xE1s delgada (del lado inseguro); para la tensi\xF3n tangencial, multipl\xEDquelo por el espesor menor y div\xED" "dalo por el mayor."},
    // Accessible names and the accuracy notes (15570 to 15599)
    {15570, "Perfiles del cat\xE1logo"},
    {15571, "Secciones de la serie"},
    {15572, "Dibujo de la secci\xF3n"},
    {15573, "Secci\xF3n %s dibujada a escala"},
    {15574, "El\xEDptica hueca: It sale un 5 % mayor y Wt hasta un 12 % menor que los valores exactos."},
    {15575, "Pared gruesa (un espesor de m\xE1s de 1/10 del menor de a y b): It, Iw y el centro de esfuerzos cortantes son de pared delgada y se apartan de los exactos (It hasta un 3 %, Iw un 11 %, el centro un 2 %)."},
    {15576, "Las dos piezas se tocan (e = 0): si est\xE1n unidas, su It es mucho mayor que el de dos piezas sueltas que se da aqu\xED. Mod\xE9lela como una sola secci\xF3n."},
    // Options sheet "Material" page and the drawing's legend: 15577-15589
    {15577, "Material"},
    {15578, "&Material por defecto"},
    {15579, "Material de las series nuevas:"},
    {15580, "(Sin elegir: A42)"},
    {15581, "G: centro de gravedad"},
    {15582, "S: centro de esfuerzos cortantes"},
    // Options sheet "Unidades" page: the decimal comma (15583 to 15585)
    {15583, "&N\xFAmeros"},
    {15584, "Mostrar los n\xFAmeros con coma decimal"},
    {15585, "En la lista, las p\xE1ginas y los informes; los archivos no cambian."},
    // Terms computed or entered (15590 to 15599): the section page, the list and the reports
    {15590, "Los t\xE9rminos no siguen a las dimensiones."},
    {15591, "Calcular t\xE9r&minos"},
    {15592, "Los t\xE9rminos no siguen a las dimensiones: se introdujeron a mano o no se han recalculado."},
    {15593, "* Los t\xE9rminos no siguen a las dimensiones: se introdujeron a mano o no se han recalculado."},
    // Exit and window menu hints
    {24310, "Sale de Zenquil y le pide que guarde las series de secciones."},
    {24360, "Comandos para organizar ventanas."},
    {24361, "Organiza ventanas."},
    {24362, "Organiza ventanas."},
    {24363, "Organiza ventanas."},
    {24364, "Organiza iconos."},
    {24365, "Cierra todas las ventanas."},
    // Status bar lock indicators
    {32530, "EXT|MAY\xDAS|N\xDAM|DESPL|SOB|GRB"},
    // System menu hints
    {61440, "Cambia el tama\xF1o de la ventana activa"},
    {61456, "Mueve la ventana activa a una nueva posici\xF3n"},
    {61472, "Reduce la ventana activa a un icono"},
    {61488, "Expande la ventana activa a su tama\xF1o m\xE1ximo"},
    {61504, "Activa la ventana siguiente"},
    {61520, "Activa la ventana anterior"},
    {61536, "Cierra la ventana activa"},
    {61728, "Restaura la ventana activa a su tama\xF1o previo"},
    {61744, "Abre la Lista de tareas"},
};

constexpr bool IdsStrictlyAscending() {
  for (std::size_t i = 1; i < std::size(kStrings); ++i) {
    if (kStrings[i - 1].id >= kStrings[i].id) return false;
  }
  return true;
}
static_assert(IdsStrictlyAscending(), "string ids must be unique and in ascending order");

// The texts as strings, built once and kept for the whole run so that
// callers may hold the references StringById hands out.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    all.reserve(std::size(kStrings));
    for (const Entry& entry : kStrings) all.emplace_back(entry.text);
    return all;
  }();
  return texts;
}

// Position of the id in the table, or the table's size when it is absent.
std::size_t Find(int id) {
  const Entry* first = std::begin(kStrings);
  const Entry* last = std::end(kStrings);
  const Entry* it = std::lower_bound(
      first, last, id, [](const Entry& entry, int wanted) { return entry.id < wanted; });
  if (it == last || it->id != id) return std::size(kStrings);
  return static_cast<std::size_t>(it - first);
}

}  // namespace

const std::string& StringById(int id) {
  static const std::string empty;
  const std::size_t index = Find(id);
  if (index == std::size(kStrings)) return empty;
  return Texts()[index];
}

bool HasString(int id) { return Find(id) != std::size(kStrings); }

}  // namespace zq
// clang-format on

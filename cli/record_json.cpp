// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/record_json.h"

#include "model/section_properties.h"

namespace zq::cli {

void WriteSeccion(JsonWriter& json, const TSeccion& s, bool withProperties, const char* terminos) {
  json.BeginObject();
  WriteSeccionFields(json, s, withProperties, terminos);
  json.EndObject();
}

void WriteSeccionFields(JsonWriter& json, const TSeccion& s, bool withProperties, const char* terminos) {
  json.Key("Tipo");
  json.Integer(s.Tipo);
  const std::pair<const char*, double> numbers[] = {
      {"a", s.a},   {"b", s.b},   {"c", s.c},     {"d", s.d},     {"e", s.e},   {"f", s.f},   {"g", s.g},
      {"h", s.h},   {"A", s.A},   {"Avy", s.Avy}, {"Avz", s.Avz}, {"It", s.It}, {"Iy", s.Iy}, {"Iz", s.Iz},
      {"Wt", s.Wt}, {"Wy", s.Wy}, {"Wz", s.Wz},   {"p", s.p},     {"yG", s.yG}, {"zG", s.zG}};
  for (const auto& [key, value] : numbers) {
    json.Key(key);
    json.Number(value);
  }
  json.Key("Serie");
  json.Cp1252String(s.SerieText());
  json.Key("Nombre");
  json.Cp1252String(s.NombreText());
  if (terminos) {
    json.Key("terminos");
    json.String(terminos);
  }
  if (withProperties) WritePropiedades(json, s);
}

void WritePropiedades(JsonWriter& json, const TSeccion& s) {
  const auto properties = ComputeSectionProperties(s);
  json.Key("propiedades");
  json.BeginObject();
  for (int i = 0; i < kPropertyCount; ++i) {
    json.Key(PropertyFields()[i].key);
    const auto value = properties ? PropertyValue(*properties, i) : std::nullopt;
    if (value) {
      json.Number(*value);
    } else {
      json.Null();
    }
  }
  json.EndObject();
}

}  // namespace zq::cli

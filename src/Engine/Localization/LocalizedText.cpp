/*
 * Binds a text component to one string table entry: the fields name both, validation rejects an
 * entry found neither in the selected locale nor in the first, and Refresh writes the string for
 * the locale selected then.
 */
#include "Engine/Localization/LocalizedText.h"

#include "Engine/Localization/Localization.h"

namespace Orvane::Engine {

void LocalizedText::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("table", _table);
    fields.Required("key", _key);
}

void LocalizedText::Validate() {
    if (!Service<Localization>().HasString(_table, _key)) {
        throw ContentError(R"(no string "{}" in the table "{}")", _key, _table);
    }
}

void LocalizedText::Refresh() const {
    const auto& localization = Service<Localization>();
    _text->SetText(localization.GetString(_table, _key, localization.SelectedLocale()));
}

}  // namespace Orvane::Engine

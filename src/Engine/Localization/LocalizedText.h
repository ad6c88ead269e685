#pragma once

#include "Engine/Ui/Text.h"

namespace Orvane::Engine {

/// Fills a text from a string table in the selected locale, whenever it is enabled or refreshed.
class LocalizedText : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnEnable() override { Refresh(); }

    void Refresh() const;

private:
    Ref<Text> _text;
    std::string _table;
    std::string _key;
};

}  // namespace Orvane::Engine

#pragma once

#include <QValidator>

// Lets a text field take only what Windows-1252 can hold, and no line break, so the
// project file keeps every remark exactly as it was typed.
class AnsiPruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override;
};

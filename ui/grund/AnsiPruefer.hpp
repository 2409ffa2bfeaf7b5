#pragma once

#include <QValidator>

// Lets a text field take only what Windows-1252 can hold, and no line break, so the
// project file keeps every remark exactly as it was typed. What it refuses it says, in
// `abgelehnt`, so the field can tell the user instead of staying silent.
class AnsiPruefer : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override;

    // Why a text was refused, in words.
    [[nodiscard]] static QString grund(const QString& text);

signals:
    void abgelehnt(const QString& grund) const;
};

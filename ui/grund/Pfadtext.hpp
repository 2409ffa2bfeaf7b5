#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// Paths between Qt and the core: the core keeps a path as the bytes the file system takes
// (QFile's encoding of the locale), Qt as text.
namespace Pfadtext {

[[nodiscard]] inline std::string bytes(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

[[nodiscard]] inline QString text(const std::string& pfad)
{
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

} // namespace Pfadtext

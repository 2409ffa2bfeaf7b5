#include "ui/grund/Programmordner.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Programmordner {

bool beschreibbar(const QString& ordner)
{
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        return false;
    }
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral(".zeichensatz-probe-XXXXXX")));
    return probe.open(); // removed again when `probe` goes
}

QString waehlen(const QString& programmOrdner, const QString& dokumente,
                const std::function<bool(const QString&)>& istBeschreibbar)
{
    if (istBeschreibbar(programmOrdner)) {
        return programmOrdner;
    }
    const QString basis = dokumente.isEmpty() ? QDir::homePath() : dokumente;
    const QString ziel = QDir(basis).filePath(QStringLiteral("Zeichensatz"));
    // A folder that cannot be made is left to the first save, which reports it with its path.
    QDir().mkpath(ziel);
    return ziel;
}

bool istSystemOrdner(const QString& programmOrdner)
{
    const QString p = QDir::cleanPath(programmOrdner);
    return p == QStringLiteral("/usr/bin") || p == QStringLiteral("/usr/local/bin") ||
           (p.startsWith(QStringLiteral("/opt/")) && p.endsWith(QStringLiteral("/bin")));
}

QString ordner()
{
    const QString programmOrdner = QCoreApplication::applicationDirPath();
    // An installed editor never writes beside the system's programs, not even as root.
    const auto erlaubt = [&](const QString& o) { return !istSystemOrdner(programmOrdner) && beschreibbar(o); };
    return waehlen(programmOrdner, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), erlaubt);
}

} // namespace Programmordner

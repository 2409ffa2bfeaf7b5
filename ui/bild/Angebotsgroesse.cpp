#include "ui/bild/Angebotsgroesse.hpp"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QList>

#ifdef ZEICHENSATZ_XCB
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace Angebotsgroesse {

#ifdef ZEICHENSATZ_XCB
namespace {

// As long as an owner may take to answer before the offer counts as unknown.
constexpr auto ANTWORT_HOECHSTENS = std::chrono::seconds(2);
// As long as the pieces of an offer without a size are counted (100 MB from xclip take
// about a fifth of a second).
constexpr auto STUECKE_HOECHSTENS = std::chrono::seconds(2);

struct Frei {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Antwort = std::unique_ptr<T, Frei>;

[[nodiscard]] xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Antwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return a ? a->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The next event of `art` for `fenster` (a selection's answer, a property's change), or
// nothing in time.
[[nodiscard]] Antwort<xcb_generic_event_t> warteAuf(xcb_connection_t* c, std::uint8_t art, xcb_window_t fenster)
{
    const auto frist = std::chrono::steady_clock::now() + ANTWORT_HOECHSTENS;
    for (;;) {
        while (Antwort<xcb_generic_event_t> e{xcb_poll_for_event(c)}) {
            if ((e->response_type & 0x7F) == XCB_SELECTION_NOTIFY && art == XCB_SELECTION_NOTIFY &&
                reinterpret_cast<const xcb_selection_notify_event_t*>(e.get())->requestor == fenster) {
                return e;
            }
            if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && art == XCB_PROPERTY_NOTIFY) {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e.get());
                if (p->window == fenster && p->state == XCB_PROPERTY_NEW_VALUE) {
                    return e;
                }
            }
        }
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(frist - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(c) != 0 || rest.count() <= 0) {
            return nullptr;
        }
        pollfd warten{xcb_get_file_descriptor(c), POLLIN, 0};
        (void)::poll(&warten, 1, static_cast<int>(rest.count()));
    }
}

[[nodiscard]] Antwort<xcb_get_property_reply_t> eigenschaft(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t name,
                                                            bool loeschen, std::uint32_t laenge)
{
    return Antwort<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, loeschen ? 1 : 0, fenster, name, XCB_GET_PROPERTY_TYPE_ANY, 0, laenge), nullptr));
}

// An offer sent in pieces (INCR) whose owner gives no size: the pieces are taken and
// dropped, so memory stays that of one piece, until the end, which lets the owner finish
// as it expects (xclip serves nobody else meanwhile) and gives the exact size. Where that
// takes longer than a moment, it is left with the size seen so far, once that is more
// than `hoechstens`.
[[nodiscard]] std::optional<Groesse> stueckweise(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t name,
                                                 qint64 hoechstens)
{
    const auto frist = std::chrono::steady_clock::now() + STUECKE_HOECHSTENS;
    qint64 gesehen = 0;
    xcb_delete_property(c, fenster, name); // asks for the first piece
    xcb_flush(c);
    for (;;) {
        if (!warteAuf(c, XCB_PROPERTY_NOTIFY, fenster)) {
            return gesehen > hoechstens ? std::optional<Groesse>(Groesse{gesehen, true}) : std::nullopt;
        }
        const auto stueck = eigenschaft(c, fenster, name, true, UINT32_MAX / 4);
        xcb_flush(c);
        if (!stueck) {
            return std::nullopt;
        }
        const auto laenge = xcb_get_property_value_length(stueck.get());
        if (laenge == 0) {
            return Groesse{gesehen, false};
        }
        gesehen += laenge;
        if (gesehen > hoechstens && std::chrono::steady_clock::now() > frist) {
            return Groesse{gesehen, true};
        }
    }
}

// The size the owner gives for `ziel`: the property's length, read as 4 bytes at most.
[[nodiscard]] std::optional<Groesse> frage(xcb_connection_t* c, xcb_window_t fenster, xcb_atom_t ziel,
                                           qint64 hoechstens)
{
    const xcb_atom_t ablage = atom(c, "CLIPBOARD");
    const xcb_atom_t name = atom(c, "ZEICHENSATZ_ANGEBOT");
    const xcb_atom_t incr = atom(c, "INCR");
    xcb_convert_selection(c, fenster, ablage, ziel, name, XCB_CURRENT_TIME);
    xcb_flush(c);
    const auto antwort = warteAuf(c, XCB_SELECTION_NOTIFY, fenster);
    if (!antwort || reinterpret_cast<const xcb_selection_notify_event_t*>(antwort.get())->property == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto wert = eigenschaft(c, fenster, name, false, 1);
    if (!wert) {
        return std::nullopt;
    }
    const auto laenge = xcb_get_property_value_length(wert.get());
    if (wert->type != incr) {
        return Groesse{static_cast<qint64>(wert->bytes_after) + laenge, false};
    }
    // The owner's announcement is the size, or a lower bound of it; some give none.
    std::uint32_t angekuendigt = 0;
    if (laenge >= 4) {
        std::memcpy(&angekuendigt, xcb_get_property_value(wert.get()), sizeof angekuendigt);
    }
    if (angekuendigt > hoechstens) {
        return Groesse{static_cast<qint64>(angekuendigt), false};
    }
    return stueckweise(c, fenster, name, hoechstens);
}

} // namespace
#endif

std::optional<Groesse> bytes(const QString& format, qint64 hoechstens)
{
#ifdef ZEICHENSATZ_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    // Each offer is asked once: an owner may serve no other request until a transfer it
    // began ends, and this one is never taken. A new offer empties the answers.
    static QHash<QString, std::optional<Groesse>> antworten;
    static xcb_window_t antwortenVon = XCB_WINDOW_NONE;
    static const bool verbunden = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] { antworten.clear(); });
        return true;
    }();
    (void)verbunden;
    int bildschirm = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &bildschirm);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    const Antwort<xcb_get_selection_owner_reply_t> besitzer(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, "CLIPBOARD")), nullptr));
    const xcb_window_t von = besitzer ? besitzer->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    if (von != antwortenVon) {
        antworten.clear();
        antwortenVon = von;
    }
    if (const auto bekannt = antworten.constFind(format); bekannt != antworten.constEnd()) {
        xcb_disconnect(c);
        return *bekannt;
    }
    auto wurzeln = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < bildschirm && wurzeln.rem > 1; ++i) {
        xcb_screen_next(&wurzeln);
    }
    const xcb_window_t fenster = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, wurzeln.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // Plain text goes by the names X programs offer it under, as Qt asks for it.
    QList<QByteArray> ziele{format.toUtf8()};
    if (format == QLatin1String("text/plain")) {
        ziele = {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"};
    }
    // What comes in pieces is seen as they come.
    const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, fenster, XCB_CW_EVENT_MASK, &maske);
    std::optional<Groesse> groesse;
    for (const QByteArray& ziel : ziele) {
        groesse = frage(c, fenster, atom(c, ziel.constData()), hoechstens);
        if (groesse) {
            break;
        }
    }
    // Gone with the window: a property the owner filled, and any transfer it began.
    xcb_destroy_window(c, fenster);
    xcb_flush(c);
    xcb_disconnect(c);
    antworten.insert(format, groesse);
    return groesse;
#else
    (void)format;
    (void)hoechstens;
    return std::nullopt;
#endif
}

} // namespace Angebotsgroesse

// The Qt backend of our window-system layer.
//
// Every window's client area is backed by an image: drawing calls draw into
// it and schedule a widget update, and Qt's paint events only copy it.  The
// image is as large as the client area is shown, in device pixels; the
// program draws and is told of clicks in the layout's pixels, and only this
// file maps the one onto the other.  An
// invalidate posts an event that later sends PM_PAINT from the event loop,
// never from inside Qt's paint event, so a message box or an exit inside a
// paint handler is safe.  Timer ticks are posted events too, which lets them
// arrive inside the nested loops of dialogs and message boxes, even while
// the handler of an earlier tick still waits in such a box.
#include "platform/qt/qt_backend.h"
#include "picture_digests.h"
#include "platform/pictures.h"
#include "platform/window_base.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>
#include <vector>

namespace {

enum WinKind { W_TOP = 1, W_CHILD, W_BUTTON, W_DIALOG, W_CONTROL, W_TEXT };

class ClientArea;

struct TimerRec {
    QTimer* timer = nullptr;
    bool pending = false; // a tick is posted and not yet delivered
};

struct Win : PWinBase {
    bool alive = false;
    int kind = 0;
    std::string cls;
    PWnd parent = 0;
    int style = 0;
    QPointer<QWidget> widget;
    QPointer<ClientArea> client;
    // The client area in device pixels: the layout's size times the scale,
    // in 1/256 device pixels per layout pixel, at which the widget shows it
    // (the largest that fits, centred; kUnit at the layout's own size).
    QImage image;
    int scale = 256;
    // The client area as the program lays it out: every position the
    // program draws at or is told of is in these units.  A child window or
    // button keeps its place in its parent's client area in the same units.
    QSize logical;
    QRect place;
    int border = 0;
    QColor background = Qt::white;
    bool invalid = false;
    bool erase = false;
    bool paintPosted = false;
    int paints = 0;
    int ticks = 0;
    std::map<int, TimerRec> timers;
    // dialogs
    int endCode = -1;
    bool ended = false;
    // dialog controls and push buttons
    int ctlId = 0;
    int ctlKind = 0;
    PWnd dialog = 0;
    QButtonGroup* group = nullptr;
    // text views: the font at the layout's own size
    QFont font;
    // Smoothed text drawn without a background, with the device pixels it
    // was drawn over: the same text drawn again at the same place goes onto
    // what was under it, instead of piling its smoothed edges up.
    struct Under {
        QRect rect;
        QImage pixels;
    };
    std::vector<Under> texts;
};

struct ClassInfo {
    PWndProc proc = nullptr;
    int icon = 0;
    int background = PBRUSH_WHITE;
    const PMenuItem* menu = nullptr;
};

struct Dc {
    bool alive = false;
    PWnd wnd = 0;
    PFont font = 0;
    uint32_t text = 0x000000;
    uint32_t bk = 0xffffff;
    int bkMode = PBK_OPAQUE;
};

std::vector<Win> g_wins(1); // handle 0 is "none"
std::map<std::string, ClassInfo> g_classes;
std::vector<Dc> g_dcs(1);
std::vector<QFont> g_fonts(1);
std::vector<bool> g_fontAlive(1, false);
bool g_quitPosted = false;
int g_loopDepth = 0; // inside pf_message_loop
int g_quitCode = 0;

Win* win(PWnd w) {
    if (w <= 0 || w >= static_cast<int>(g_wins.size()) || !g_wins[w].alive) return nullptr;
    return &g_wins[w];
}

PWnd newHandle() {
    g_wins.emplace_back();
    g_wins.back().alive = true;
    return static_cast<PWnd>(g_wins.size() - 1);
}

QColor rgbColor(uint32_t rgb) {
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// ---- posted events: paint, timer tick, menu command

const QEvent::Type kPaintEvent = static_cast<QEvent::Type>(QEvent::User + 101);
const QEvent::Type kTimerEvent = static_cast<QEvent::Type>(QEvent::User + 102);
const QEvent::Type kCommandEvent = static_cast<QEvent::Type>(QEvent::User + 103);
const QEvent::Type kDropEvent = static_cast<QEvent::Type>(QEvent::User + 104);

// Files dropped, waiting for the event loop to hand them on.
struct Dropped {
    PWnd wnd;
    std::vector<QByteArray> paths;
};
std::vector<Dropped> g_dropped;

struct PfEvent : QEvent {
    PfEvent(QEvent::Type t, PWnd w, int a) : QEvent(t), wnd(w), arg(a) {}
    PWnd wnd;
    int arg;
};

void deliverPaint(PWnd w);

class Dispatcher : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == kPaintEvent) {
            const PWnd w = static_cast<PfEvent*>(e)->wnd;
            if (Win* p = win(w)) p->paintPosted = false;
            deliverPaint(w);
            return true;
        }
        if (e->type() == kTimerEvent) {
            auto* pe = static_cast<PfEvent*>(e);
            Win* p = win(pe->wnd);
            if (!p) return true;
            auto it = p->timers.find(pe->arg);
            if (it == p->timers.end()) return true;
            it->second.pending = false;
            p->ticks++;
            if (p->proc) p->proc(pe->wnd, PM_TIMER, pe->arg, 0);
            return true;
        }
        if (e->type() == kDropEvent) {
            if (g_dropped.empty()) return true;
            const Dropped d = g_dropped.front();
            g_dropped.erase(g_dropped.begin());
            PWinBase* p = pf_win_base(d.wnd);
            if (p && p->proc && p->acceptFiles)
                p->proc(d.wnd, PM_DROPFILES, static_cast<PParam>(d.paths.size()),
                        reinterpret_cast<PParam>(d.paths[0].constData()));
            return true;
        }
        if (e->type() == kCommandEvent) {
            auto* pe = static_cast<PfEvent*>(e);
            Win* p = win(pe->wnd);
            if (p && p->proc) p->proc(pe->wnd, PM_COMMAND, pe->arg & 0xffff, 0);
            return true;
        }
        return QObject::event(e);
    }
};

Dispatcher* dispatcher() {
    static Dispatcher* d = new Dispatcher;
    return d;
}

void post(QEvent::Type t, PWnd w, int arg) {
    QCoreApplication::postEvent(dispatcher(), new PfEvent(t, w, arg));
}

// ---- fonts

QString resolveFace(const char* face) {
    QString f = QString::fromUtf8(face ? face : "");
    // The faces the program asks for, with the free faces that stand in for them.
    static const char* const faces[][3] = {
        {"ＭＳ 明朝", "MS Mincho", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "MS PMincho", "IPAPMincho"},
        {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic"},
    };
    static const QStringList families = QFontDatabase::families();
    for (const auto& row : faces) {
        if (f != QString::fromUtf8(row[0])) continue;
        if (families.contains(f)) return f;
        if (families.contains(QString::fromLatin1(row[1]))) return QString::fromLatin1(row[1]);
        return QString::fromLatin1(row[2]);
    }
    return f;
}

// A font from a height in the window system's sense: negative is the
// character height, positive the cell height (ascent plus descent).
QFont makeFont(int height, int weight, const char* face) {
    QFont f(resolveFace(face));
    int px = height < 0 ? -height : height;
    if (px == 0) px = 16;
    if (height > 0) {
        QFont probe(f);
        probe.setPixelSize(100);
        const qreal cell = QFontMetricsF(probe).height();
        if (cell > 0) px = qMax(1, qRound(height * 100.0 / cell));
    }
    f.setPixelSize(px);
    if (weight > 0) f.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    return f;
}

// ---- window icon

QIcon programIcon() {
    static QIcon icon;
    if (!icon.isNull()) return icon;
    const char* names[] = {"igo.png", "IGO.ICO", "igo.ico", "ICON.BMP"};
    for (const char* dir : {pf_program_dir(), pf_data_dir()})
        for (const char* n : names) {
            QImage img(QString::fromLocal8Bit(dir) + QString::fromLatin1(n));
            if (!img.isNull()) {
                icon = QIcon(QPixmap::fromImage(img));
                return icon;
            }
        }
    // No icon file: a small board with a black and a white stone.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(0xdc, 0xb0, 0x5c));
    QPainter p(&img);
    p.setPen(QColor(0x40, 0x30, 0x10));
    for (int i = 4; i < 32; i += 8) {
        p.drawLine(i, 4, i, 28);
        p.drawLine(4, i, 28, i);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 20), 6.5, 6.5);
    p.end();
    icon = QIcon(QPixmap::fromImage(img));
    return icon;
}

// ---- the widgets

// Scales are kept in 1/256 device pixels per layout pixel: every product with
// a layout position is then exact, and a position maps to the same device
// pixel whichever drawing asks for it.
constexpr int kUnit = 256;

long long floorDiv(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// The device pixel where a layout position starts, at a scale.
int toDevice(int x, int scale) {
    return static_cast<int>(floorDiv(static_cast<long long>(x) * scale + kUnit / 2, kUnit));
}
QRect toDevice(const QRect& r, int scale) {
    const int x0 = toDevice(r.x(), scale), y0 = toDevice(r.y(), scale);
    return QRect(x0, y0, toDevice(r.x() + r.width(), scale) - x0,
                 toDevice(r.y() + r.height(), scale) - y0);
}
// The layout pixel a device pixel belongs to.
int toLayout(int x, int scale) {
    return static_cast<int>(-floorDiv(-(2LL * x + 1) * (kUnit / 2), scale)) - 1;
}

double pixelRatio(const Win* w);
QSize deviceSize(const Win* w);
int fitScale(const Win* w);
QPoint deviceOrigin(const Win* w);
QRectF shownRect(const Win* w);
void placeChildren(PWnd parent);
void rescale(PWnd h);

class ClientArea : public QWidget {
  public:
    ClientArea(PWnd h, QWidget* parent) : QWidget(parent), handle(h) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    PWnd handle;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        Win* w = win(handle);
        if (!w) return;
        p.fillRect(e->rect(), w->background);
        const QRectF shown = shownRect(w);
        if (shown.isEmpty() || w->image.isNull()) return;
        // The image is as large as it is shown, in device pixels: copied
        // pixel for pixel.
        p.drawImage(shown, w->image, QRectF(w->image.rect()));
    }
    void resizeEvent(QResizeEvent*) override {
        if (!win(handle)) return;
        rescale(handle);
        placeChildren(handle);
        // The whole client area is repainted after a change of size.
        pf_invalidate(handle, 1);
    }
    bool event(QEvent* e) override {
        // Moved to a screen of another resolution.
        if (e->type() == QEvent::ScreenChangeInternal && win(handle)) {
            rescale(handle);
            placeChildren(handle);
            pf_invalidate(handle, 1);
        }
        return QWidget::event(e);
    }
    void showEvent(QShowEvent*) override {
        Win* w = win(handle);
        if (w && w->invalid && !w->paintPosted) {
            w->paintPosted = true;
            post(kPaintEvent, handle, 0);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        Win* w = win(handle);
        if (!w || !w->proc) return;
        // Back to the layout's pixels; the margins round the image are no part of it.
        const QPointF at = e->position() * pixelRatio(w) - QPointF(deviceOrigin(w));
        const QSize img = deviceSize(w);
        if (at.x() < 0 || at.y() < 0 || at.x() >= img.width() || at.y() >= img.height()) return;
        const int x =
            qBound(0, toLayout(static_cast<int>(at.x()), w->scale), w->logical.width() - 1);
        const int y =
            qBound(0, toLayout(static_cast<int>(at.y()), w->scale), w->logical.height() - 1);
        const PParam lp = (x & 0xffff) | ((y & 0xffff) << 16);
        w->proc(handle, PM_LBUTTONDOWN, 0, lp);
    }
};

double pixelRatio(const Win* w) {
    return w->client ? w->client->devicePixelRatioF() : 1.0;
}
QSize deviceSize(const Win* w) {
    return QSize(toDevice(w->logical.width(), w->scale), toDevice(w->logical.height(), w->scale))
        .expandedTo(QSize(1, 1));
}
// The largest scale at which the layout fits the widget.
int fitScale(const Win* w) {
    if (!w->client || w->logical.isEmpty()) return kUnit;
    const double r = pixelRatio(w);
    const double fit = qMin(w->client->width() * r / w->logical.width(),
                            w->client->height() * r / w->logical.height());
    return qMax(1, static_cast<int>(std::floor(fit * kUnit + 1e-6)));
}
// Where the image starts in the widget, in device pixels: centred, on a
// whole device pixel so that it is copied pixel for pixel.
QPoint deviceOrigin(const Win* w) {
    const double r = pixelRatio(w);
    const QSize area(qRound(w->client->width() * r), qRound(w->client->height() * r));
    const QSize img = deviceSize(w);
    return QPoint((area.width() - img.width()) / 2, (area.height() - img.height()) / 2);
}

// Where a window's client image is shown in its widget, in the widget's units.
QRectF shownRect(const Win* w) {
    if (!w->client) return QRectF();
    const double r = pixelRatio(w);
    return QRectF(QPointF(deviceOrigin(w)) / r, QSizeF(deviceSize(w)) / r);
}

// A rectangle of the layout in widget units.
QRect toWidget(const Win* w, const QRect& r) {
    const double ratio = pixelRatio(w);
    const QRect d = toDevice(r, w->scale).translated(deviceOrigin(w));
    return QRectF(d.x() / ratio, d.y() / ratio, d.width() / ratio, d.height() / ratio)
        .toAlignedRect();
}

// The local files among what is dragged, in the system's bytes.
std::vector<QByteArray> localFiles(const QMimeData* m) {
    std::vector<QByteArray> paths;
    if (!m || !m->hasUrls()) return paths;
    for (const QUrl& u : m->urls())
        if (u.isLocalFile()) paths.push_back(QFile::encodeName(u.toLocalFile()));
    return paths;
}

class TopWindow : public QMainWindow {
  public:
    explicit TopWindow(PWnd h) : handle(h) { setAcceptDrops(true); }
    PWnd handle;

  protected:
    bool accepts(const QMimeData* m) const {
        PWinBase* p = pf_win_base(handle);
        return p && p->acceptFiles && !localFiles(m).empty();
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (accepts(e->mimeData())) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (accepts(e->mimeData())) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        if (!accepts(e->mimeData())) return;
        e->acceptProposedAction();
        // The program may open dialogs and message boxes over the file: not
        // inside the drop, which the desktop waits on.
        g_dropped.push_back({handle, localFiles(e->mimeData())});
        post(kDropEvent, handle, 0);
    }
    void closeEvent(QCloseEvent* e) override {
        // The window procedure decides; the default one destroys the window.
        e->ignore();
        if (Win* w = win(handle))
            if (w->proc) w->proc(handle, PM_CLOSE, 0, 0);
    }
};

class DialogWindow : public QDialog {
  public:
    DialogWindow(PWnd h, QWidget* parent) : QDialog(parent), handle(h) {}
    PWnd handle;
    void reject() override {
        // Escape and the close box ask the procedure with the cancel command.
        Win* w = win(handle);
        if (w && w->proc && !w->ended) w->proc(handle, PM_COMMAND, 2 | (PN_CLICKED << 16), 0);
    }
};

// The image behind a client area, as large as it is shown in device pixels.
QImage& imageOf(Win* w) {
    const QSize want = deviceSize(w);
    if (w->image.size() != want) {
        QImage img(want, QImage::Format_RGB32);
        img.fill(w->background);
        if (!w->image.isNull()) {
            // Until the repaint at the new size, what was there scaled.
            QPainter p(&img);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(0, 0), want), w->image);
        }
        w->image = img;
        w->texts.clear();
    }
    return w->image;
}

// Follows the widget's size and its screen's resolution.
void rescale(PWnd h) {
    Win* w = win(h);
    if (!w || !w->client) return;
    const int s = fitScale(w);
    if (s == w->scale) return;
    w->scale = s;
    imageOf(w);
}

// Child windows and buttons follow the scale of the client area they sit in.
void placeChildren(PWnd parent) {
    Win* p = win(parent);
    if (!p || !p->client) return;
    for (size_t i = 1; i < g_wins.size(); i++) {
        Win& c = g_wins[i];
        if (!c.alive || c.parent != parent || !c.widget || c.place.isEmpty()) continue;
        if (c.kind != W_CHILD && c.kind != W_BUTTON && c.kind != W_TEXT) continue;
        const QRect r = toWidget(p, c.place);
        c.widget->setGeometry(r);
        const double s = static_cast<double>(r.width()) / c.place.width();
        if (c.kind == W_BUTTON || c.kind == W_TEXT) {
            const QFont base = c.kind == W_TEXT ? c.font : QApplication::font();
            QFont f = base;
            f.setPixelSize(qMax(1, qRound(base.pixelSize() * s)));
            c.widget->setFont(f);
        } else if (c.client) {
            const int b = c.border ? qMax(1, qRound(c.border * s)) : 0;
            if (auto* frame = qobject_cast<QFrame*>(c.widget.data()); frame && b)
                frame->setLineWidth(b);
            c.client->setGeometry(b, b, qMax(0, r.width() - 2 * b), qMax(0, r.height() - 2 * b));
        }
    }
}

void deliverPaint(PWnd h) {
    Win* w = win(h);
    if (!w || !w->invalid) return;
    w->invalid = false;
    if (w->erase) {
        imageOf(w).fill(w->background);
        w->texts.clear();
        w->erase = false;
        if (w->client) w->client->update();
    }
    w->paints++;
    if (w->proc) w->proc(h, PM_PAINT, 0, 0);
}

QWidget* parentClient(PWnd parent) {
    Win* p = win(parent);
    if (!p) return nullptr;
    if (p->client) return p->client;
    return p->widget;
}

void buildMenu(QMenuBar* bar, PWnd h, const PMenuItem* items) {
    std::vector<QMenu*> stack;
    for (const PMenuItem* it = items; it->kind != PMENU_DONE; it++) {
        const QString text = QString::fromUtf8(it->text ? it->text : "");
        QMenu* top = stack.empty() ? nullptr : stack.back();
        switch (it->kind) {
        case PMENU_POPUP:
            stack.push_back(top ? top->addMenu(text) : bar->addMenu(text));
            // The id of a popup names it for the items filled in at run time.
            if (it->id) stack.back()->menuAction()->setData(it->id);
            break;
        case PMENU_END:
            if (!stack.empty()) stack.pop_back();
            break;
        case PMENU_SEPARATOR:
            if (top) top->addSeparator();
            break;
        case PMENU_ITEM: {
            QAction* a = top ? top->addAction(text) : bar->addAction(text);
            const int id = it->id;
            a->setData(id); // found by its command for a shortcut
            // Posted, as the window system delivers menu commands: the
            // command runs after the menu has closed.
            QObject::connect(a, &QAction::triggered, [h, id]() { post(kCommandEvent, h, id); });
            break;
        }
        default:
            break;
        }
    }
}

void sendCommand(PWnd target, int id, int code, PWnd from) {
    if (Win* p = win(target))
        if (p->proc) p->proc(target, PM_COMMAND, (id & 0xffff) | (code << 16), from);
}

Win* control(PWnd h) {
    Win* c = win(h);
    return c && c->kind == W_CONTROL ? c : nullptr;
}

void copyText(const QByteArray& utf8, char* buf, int cap) {
    int n = qMin(static_cast<int>(utf8.size()), cap - 1);
    // Never end inside a multi-byte character.
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xc0) == 0x80) n--;
    std::memcpy(buf, utf8.constData(), static_cast<size_t>(n));
    buf[n] = 0;
}

Dc* dcOf(PDC dc) {
    if (dc <= 0 || dc >= static_cast<int>(g_dcs.size()) || !g_dcs[dc].alive) return nullptr;
    return &g_dcs[dc];
}

PDC newDc(PWnd w) {
    if (!win(w)) return 0;
    Dc d;
    d.alive = true;
    d.wnd = w;
    g_dcs.push_back(d);
    return static_cast<PDC>(g_dcs.size() - 1);
}

QFont dcFont(const Dc* d) {
    if (d->font > 0 && d->font < static_cast<int>(g_fonts.size()) && g_fontAlive[d->font])
        return g_fonts[d->font];
    return QApplication::font();
}

struct CachedImage {
    qint64 mtime = 0;
    qint64 size = 0;
    QImage image;
    int own = -2; // which of the program's own pictures the file is; -1 none, -2 not known yet
};

// Which of the program's own pictures a file holds unchanged, or -1 (a
// picture of the user's own, or damaged).
int ownPicture(const char* path, qint64 size) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.read(size + 1);
    uint64_t h = 14695981039346656037ull;
    for (char b : bytes) h = (h ^ static_cast<uint8_t>(b)) * 1099511628211ull;
    for (const PictureDigest& d : kPictureDigests) {
        if (d.size != static_cast<uint64_t>(bytes.size()) || d.fnv != h) continue;
        for (int id = 0; id < pictures::COUNT; id++)
            if (std::strcmp(pictures::fileName(id), d.name) == 0) return id;
    }
    return -1;
}

// A part of one of the program's own pictures drawn at a scale, with the
// picture's corner at layout (ox, oy); its device pixels start at the
// device pixel of (ox + sx, oy + sy).  Kept: a part drawn where the layout
// falls on the device pixels alike looks the same, and the few parts of a
// board are drawn again and again.
QImage ownPart(int id, int scale, int ox, int oy, const QRect& src) {
    struct Key {
        int id, scale, x, y, w, h, px, py;
        bool operator==(const Key& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = 0;
            for (int v : {k.id, k.scale, k.x, k.y, k.w, k.h, k.px, k.py})
                h = h * 1000003u ^ static_cast<size_t>(v);
            return h;
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> parts;
    static qint64 bytes = 0;
    auto phase = [scale](int o) {
        return static_cast<int>(((static_cast<long long>(o) * scale) % kUnit + kUnit) % kUnit);
    };
    const Key key{id, scale, src.x(), src.y(), src.width(), src.height(), phase(ox), phase(oy)};
    auto it = parts.find(key);
    if (it != parts.end()) return it->second;
    int w = 0, h = 0;
    const std::vector<uint32_t> px =
        pictures::drawPart(id, scale, ox, oy, src.x(), src.y(), src.width(), src.height(), &w, &h);
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_RGB32);
    for (int y = 0; y < h; y++)
        std::memcpy(img.scanLine(y), px.data() + static_cast<size_t>(y) * w,
                    static_cast<size_t>(w) * 4);
    if (bytes > (64 << 20)) parts.clear(), bytes = 0;
    bytes += img.sizeInBytes();
    parts.emplace(key, img);
    return img;
}

// A part of a picture at the size of its place in device pixels, scaled
// smoothly; kept, since the same few parts are drawn again and again.
QImage scaledPart(const QByteArray& path, const CachedImage& c, const QRect& src,
                  const QSize& size) {
    static QHash<QString, QImage> parts;
    const QString key = QStringLiteral("%1|%2|%3|%4,%5,%6,%7|%8x%9")
                            .arg(QString::fromLocal8Bit(path))
                            .arg(c.mtime)
                            .arg(c.size)
                            .arg(src.x())
                            .arg(src.y())
                            .arg(src.width())
                            .arg(src.height())
                            .arg(size.width())
                            .arg(size.height());
    auto it = parts.find(key);
    if (it != parts.end()) return *it;
    // Cut out first: a part scaled inside its sheet would take colour from
    // the parts beside it.
    const QImage part = c.image.copy(src)
                            .convertToFormat(QImage::Format_RGB32)
                            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    static qint64 bytes = 0;
    if (bytes > (64 << 20)) parts.clear(), bytes = 0;
    bytes += part.sizeInBytes();
    parts.insert(key, part);
    return part;
}

// Drawing over a smoothed text without a background makes it a drawing of
// its own: drawn again, it goes over what is there then.
void forgetTexts(Win* w, const QRect& dev) {
    w->texts.erase(std::remove_if(w->texts.begin(), w->texts.end(),
                                  [&](const Win::Under& u) { return u.rect.intersects(dev); }),
                   w->texts.end());
}

} // namespace

// ---- test access

QRect qt_to_widget(PWnd w, const QRect& r) {
    Win* p = win(w);
    if (!p || !p->client) return QRect();
    return toWidget(p, r);
}

QWidget* qt_widget(PWnd w) {
    Win* p = win(w);
    return p ? p->widget.data() : nullptr;
}
QWidget* qt_client(PWnd w) {
    Win* p = win(w);
    return p ? static_cast<QWidget*>(p->client.data()) : nullptr;
}
QImage qt_client_image(PWnd w) {
    Win* p = win(w);
    if (!p || !p->client) return QImage();
    return imageOf(p).copy();
}
double qt_client_scale(PWnd w) {
    Win* p = win(w);
    return p ? static_cast<double>(p->scale) / kUnit : 1.0;
}
QRect qt_device_rect(PWnd w, const QRect& layout) {
    Win* p = win(w);
    return p ? toDevice(layout, p->scale) : QRect();
}
QPointF qt_widget_point(PWnd w, QPoint device) {
    Win* p = win(w);
    if (!p || !p->client) return QPointF();
    return (QPointF(device + deviceOrigin(p)) + QPointF(0.5, 0.5)) / pixelRatio(p);
}
int qt_paint_count(PWnd w) {
    Win* p = win(w);
    return p ? p->paints : 0;
}
int qt_tick_count(PWnd w) {
    Win* p = win(w);
    return p ? p->ticks : 0;
}

QFont qt_font(PFont f) {
    if (f > 0 && f < static_cast<int>(g_fonts.size()) && g_fontAlive[f]) return g_fonts[f];
    return QApplication::font();
}

// ---- set-up

void pf_init(int* argc, char** argv) {
    if (!QApplication::instance()) {
        // Qt takes its own options (-platform, -style ...) out of argv.
        static int count = argc ? *argc : 0;
        new QApplication(count, argv);
        if (argc) *argc = count;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // The program speaks Japanese whatever the user's locale: Qt's own texts
    // (file dialogs, standard buttons, questions) too.
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    static QTranslator qtTexts;
    if (qtTexts.isEmpty() && qtTexts.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // Lets the desktop match the window to its installed desktop entry (its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.gotenmaru.igo"));
    QFont f(resolveFace("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    QApplication::setFont(f);
}

// ---- window classes and windows

int pf_register_class(const char* name, PWndProc proc, int iconId, int background,
                      const PMenuItem* menu) {
    if (!name || !proc) return 0;
    ClassInfo c;
    c.proc = proc;
    c.icon = iconId;
    c.background = background;
    c.menu = menu;
    g_classes[name] = c;
    return static_cast<int>(g_classes.size());
}

PWnd pf_create_window(const char* className, const char* title, int style, int x, int y, int w,
                      int h, PWnd parent) {
    auto it = g_classes.find(className ? className : "");
    if (it == g_classes.end()) return 0;
    const ClassInfo ci = it->second;
    const bool child = (style & PWS_CHILD) != 0;
    QWidget* parentWidget = child ? parentClient(parent) : nullptr;
    if (child && !parentWidget) return 0;

    const PWnd hnd = newHandle();
    Win& nw = g_wins[hnd];
    nw.kind = child ? W_CHILD : W_TOP;
    nw.cls = className;
    nw.title = title ? title : "";
    nw.proc = ci.proc;
    nw.parent = parent;
    nw.style = style;
    nw.background = ci.background == PBRUSH_BLACK ? QColor(Qt::black) : QColor(Qt::white);

    if (child) {
        auto* frame = new QFrame(parentWidget);
        frame->setGeometry(x, y, w, h);
        int border = 0;
        if (style & PWS_DLGFRAME) {
            frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
            frame->setLineWidth(3);
            border = 3;
        }
        auto* client = new ClientArea(hnd, frame);
        client->setGeometry(border, border, qMax(0, w - 2 * border), qMax(0, h - 2 * border));
        g_wins[hnd].logical = client->size();
        g_wins[hnd].client = client;
        rescale(hnd);
        g_wins[hnd].place = QRect(x, y, w, h);
        g_wins[hnd].border = border;
        frame->hide();
        g_wins[hnd].widget = frame;
        g_wins[hnd].client = client;
    } else {
        auto* top = new TopWindow(hnd);
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
        if (style & PWS_CAPTION) flags |= Qt::WindowTitleHint;
        if (style & PWS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & PWS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
        top->setWindowFlags(flags);
        // A window with an owner stays in front of it and goes with it.
        if (Win* owner = win(parent); owner && owner->widget && owner->kind == W_TOP)
            top->setParent(owner->widget, flags);
        top->setWindowTitle(QString::fromUtf8(g_wins[hnd].title.c_str()));
        top->setWindowIcon(programIcon());
        if (ci.menu) buildMenu(top->menuBar(), hnd, ci.menu);
        auto* client = new ClientArea(hnd, top);
        top->setCentralWidget(client);
        top->move(x, y);
        top->resize(w, h);
        if (!(style & PWS_THICKFRAME)) top->setFixedSize(w, h);
        // The client area the program draws for: what the window leaves
        // below its menu bar at the size it is made.
        if (top->layout()) top->layout()->activate();
        g_wins[hnd].logical = client->size().expandedTo(QSize(1, 1));
        g_wins[hnd].widget = top;
        g_wins[hnd].client = client;
        rescale(hnd);
        // Never smaller than it is made: the layout at the screen's own
        // scale at least; larger is drawn larger.
        if (style & PWS_THICKFRAME) top->setMinimumSize(w, h);
    }
    // A new window has everything to paint.
    g_wins[hnd].invalid = true;
    g_wins[hnd].erase = true;
    if (ci.proc) ci.proc(hnd, PM_CREATE, 0, 0);
    return hnd;
}

PWnd pf_create_button(PWnd parent, int id, const char* text, int x, int y, int w, int h) {
    QWidget* parentWidget = parentClient(parent);
    if (!parentWidget) return 0;
    const PWnd hnd = newHandle();
    Win& nw = g_wins[hnd];
    nw.kind = W_BUTTON;
    nw.cls = "BUTTON";
    nw.title = text ? text : "";
    nw.parent = parent;
    nw.ctlId = id;
    auto* b = new QPushButton(QString::fromUtf8(nw.title.c_str()), parentWidget);
    nw.place = QRect(x, y, w, h);
    b->setGeometry(x, y, w, h);
    // Tab brings the focus to a button (and Space presses it); a click leaves
    // the focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    QObject::connect(b, &QPushButton::clicked,
                     [parent, id, hnd]() { sendCommand(parent, id, PN_CLICKED, hnd); });
    b->show();
    g_wins[hnd].widget = b;
    return hnd;
}

PWnd pf_create_text_view(PWnd parent, int x, int y, int w, int h, PFont font) {
    QWidget* parentWidget = parentClient(parent);
    if (!parentWidget || w <= 0 || h <= 0) return 0;
    const PWnd hnd = newHandle();
    Win& nw = g_wins[hnd];
    nw.kind = W_TEXT;
    nw.cls = "TEXT";
    nw.parent = parent;
    nw.place = QRect(x, y, w, h);
    nw.font = qt_font(font);
    if (nw.font.pixelSize() <= 0) nw.font.setPixelSize(12);
    auto* t = new QPlainTextEdit(parentWidget);
    t->setReadOnly(true);
    // Selected with the mouse or the keys (Shift and the arrows), copied with Ctrl+C.
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setFocusPolicy(Qt::StrongFocus);
    t->show();
    nw.widget = t;
    placeChildren(parent);
    return hnd;
}

void pf_destroy_window(PWnd w) {
    Win* p = win(w);
    if (!p) return;
    if (p->proc) p->proc(w, PM_DESTROY, 0, 0);
    for (size_t i = 1; i < g_wins.size(); i++)
        if (g_wins[i].alive && g_wins[i].parent == w && g_wins[i].kind != W_DIALOG)
            pf_destroy_window(static_cast<PWnd>(i));
    p = win(w);
    if (!p) return;
    for (auto& t : p->timers) delete t.second.timer;
    p->timers.clear();
    p->alive = false;
    if (p->widget) {
        p->widget->hide();
        p->widget->deleteLater();
    }
}

void pf_show_window(PWnd w, int show) {
    Win* p = win(w);
    if (!p || !p->widget) return;
    const bool was = !p->widget->isHidden();
    p->widget->setVisible(show != 0);
    // A window that appears has everything to paint.
    if (show && !was && p->client) pf_invalidate(w, 1);
}

int pf_is_visible(PWnd w) {
    Win* p = win(w);
    return p && p->widget && p->widget->isVisible() ? 1 : 0;
}

void pf_update_window(PWnd w) {
    deliverPaint(w);
}

void pf_invalidate(PWnd w, int erase) {
    Win* p = win(w);
    if (!p || !p->client) return;
    p->invalid = true;
    if (erase) p->erase = true;
    if (!p->paintPosted) {
        p->paintPosted = true;
        post(kPaintEvent, w, 0);
    }
}

void pf_get_window_rect(PWnd w, PRect* r) {
    *r = PRect{0, 0, 0, 0};
    Win* p = win(w);
    if (!p || !p->widget) return;
    QRect g;
    if (p->widget->isWindow())
        g = p->widget->frameGeometry();
    else
        g = QRect(p->widget->mapToGlobal(QPoint(0, 0)), p->widget->size());
    *r = PRect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void pf_get_desktop_rect(PRect* r) {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    *r = PRect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void pf_move_window(PWnd w, int x, int y) {
    Win* p = win(w);
    if (!p || !p->widget) return;
    p->widget->move(x, y);
    // A dialog is shown by its own modal loop.
    if (p->kind != W_DIALOG) pf_show_window(w, 1);
}

PWinBase* pf_win_base(PWnd w) {
    return win(w);
}

// ---- message loop, timer, exit

int pf_message_loop() {
    if (g_quitPosted) return g_quitCode;
    g_loopDepth++;
    const int code = QApplication::exec();
    g_loopDepth--;
    return code;
}

void pf_post_quit(int code) {
    g_quitPosted = true;
    g_quitCode = code;
    // Outside the loop an exit would make every later nested loop return at
    // once; the loop sees the flag when it starts.
    if (g_loopDepth > 0) QCoreApplication::exit(code);
}

int pf_set_timer(PWnd w, int id, int periodMs) {
    Win* p = win(w);
    if (!p || periodMs < 0) return 0;
    TimerRec& t = p->timers[id];
    if (!t.timer) {
        t.timer = new QTimer(dispatcher());
        QObject::connect(t.timer, &QTimer::timeout, [w, id]() {
            // Ticks never queue up: at most one is waiting to be delivered.
            Win* q = win(w);
            if (!q) return;
            auto it = q->timers.find(id);
            if (it == q->timers.end() || it->second.pending) return;
            it->second.pending = true;
            post(kTimerEvent, w, id);
        });
    }
    t.timer->start(periodMs);
    return 1;
}

void pf_kill_timer(PWnd w, int id) {
    Win* p = win(w);
    if (!p) return;
    auto it = p->timers.find(id);
    if (it == p->timers.end()) return;
    delete it->second.timer;
    p->timers.erase(it);
}

void pf_exit(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

// ---- message boxes

namespace {
bool g_boxesToStderr;
}

void qt_boxes_to_stderr(bool on) {
    g_boxesToStderr = on;
}

int pf_message_box(PWnd owner, const char* text, const char* caption, int icon) {
    if (g_boxesToStderr) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
        std::fflush(stderr);
        return 1;
    }
    const bool ask = (icon & PMB_YESNO) != 0;
    icon &= ~PMB_YESNO;
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    if (icon == PMB_INFORMATION) qi = ask ? QMessageBox::Question : QMessageBox::Information;
    if (icon == PMB_WARNING || icon == PMB_EXCLAMATION) qi = QMessageBox::Warning;
    QMessageBox box(qi, QString::fromUtf8(caption ? caption : ""),
                    QString::fromUtf8(text ? text : ""),
                    ask ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, qt_widget(owner));
    box.setTextFormat(Qt::PlainText);
    if (ask) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
        box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
        box.setDefaultButton(QMessageBox::No);
    }
    const int r = box.exec();
    return ask ? (r == QMessageBox::Yes ? 1 : 0) : 1;
}

// ---- modal dialogs

namespace {

// A frame in the highlight colour round the list or edit box that has the
// keyboard focus: the style alone shows no focus on a list (the file
// dialog's lists too).
QString focusFrame(const QString& kind) {
    return kind + QStringLiteral(" { border: 1px solid palette(mid); padding: 1px; } ") + kind +
           QStringLiteral(":focus { border: 2px solid palette(highlight); padding: 0px; }");
}

// Tab moves through the controls as they are read: row by row from the top,
// left to right within a row.  A row is made of the controls whose tops lie
// within the height of the first control of the row.
void tabInReadingOrder(std::vector<std::pair<QRect, QWidget*>>& controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
    for (size_t row = 0; row < controls.size();) {
        const QRect& first = controls[row].first;
        size_t end = row + 1;
        while (end < controls.size() && controls[end].first.top() < first.top() + first.height())
            end++;
        std::stable_sort(
            controls.begin() + static_cast<std::ptrdiff_t>(row),
            controls.begin() + static_cast<std::ptrdiff_t>(end),
            [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        row = end;
    }
    for (size_t i = 1; i < controls.size(); i++)
        QWidget::setTabOrder(controls[i - 1].second, controls[i].second);
}

// Every list and edit box is named by its label, for screen readers: the
// label just left of it on its row, else the one just above it; a heading
// above a labelled control becomes its description.
void nameByLabels(const std::vector<std::pair<QRect, QLabel*>>& labels,
                  const std::vector<std::pair<QRect, QWidget*>>& controls) {
    const int near = 40;
    for (const auto& [rc, w] : controls) {
        QLabel *left = nullptr, *above = nullptr;
        int leftGap = near, aboveGap = near;
        for (const auto& [lr, l] : labels) {
            const bool rowOverlap = lr.top() <= rc.bottom() && lr.bottom() >= rc.top();
            const bool columnOverlap = lr.left() <= rc.right() && lr.right() >= rc.left();
            const int dx = rc.left() - lr.right(), dy = rc.top() - lr.bottom();
            if (rowOverlap && dx >= -2 && dx < leftGap) leftGap = dx, left = l;
            if (columnOverlap && dy >= -2 && dy < aboveGap) aboveGap = dy, above = l;
        }
        QLabel* label = left ? left : above;
        if (!label) continue;
        label->setBuddy(w);
        w->setAccessibleName(label->text().remove(QLatin1Char('&')));
        if (left && above) w->setAccessibleDescription(above->text());
    }
}

} // namespace

int pf_dialog_box(const PDlgTemplate* t, PWnd owner, PWndProc proc) {
    if (!t || !proc || (t->itemCount > 0 && !t->items)) return -1;
    QWidget* parent = nullptr;
    if (Win* o = win(owner))
        parent = o->widget && o->widget->isWindow() ? o->widget.data() : nullptr;

    const PWnd dlg = newHandle();
    {
        Win& d = g_wins[dlg];
        d.kind = W_DIALOG;
        d.cls = "#dialog";
        d.title = t->caption ? t->caption : "";
        d.proc = proc;
        d.parent = owner;
    }
    auto* box = new DialogWindow(dlg, parent);
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box->setWindowTitle(QString::fromUtf8(g_wins[dlg].title.c_str()));
    box->setWindowIcon(programIcon());
    g_wins[dlg].widget = box;

    // Dialog units from the dialog font: a quarter of the average character
    // width across, an eighth of the character height down.
    QFont font(resolveFace(t->face));
    font.setPixelSize(qMax(1, (t->pointSize * 96 + 36) / 72));
    box->setFont(font);
    const QFontMetrics fm(font);
    const int baseX = (fm.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const int baseY = fm.height();
    auto ux = [baseX](int v) { return (v * baseX + 2) / 4; };
    auto uy = [baseY](int v) { return (v * baseY + 4) / 8; };
    box->setFixedSize(ux(t->w), uy(t->h));

    QButtonGroup* group = nullptr;
    int prevKind = 0;
    std::vector<std::pair<QRect, QWidget*>> tabbed;
    std::vector<std::pair<QRect, QLabel*>> labels;
    std::vector<std::pair<QRect, QWidget*>> named; // lists and edit boxes
    for (int i = 0; i < t->itemCount; i++) {
        const PDlgItem& it = t->items[i];
        const QString text = QString::fromUtf8(it.text ? it.text : "");
        const QRect rc(ux(it.x), uy(it.y), ux(it.w), uy(it.h));
        const PWnd hc = newHandle();
        g_wins[hc].kind = W_CONTROL;
        g_wins[hc].cls = "#control";
        g_wins[hc].ctlId = it.id;
        g_wins[hc].ctlKind = it.kind;
        g_wins[hc].dialog = dlg;
        g_wins[hc].parent = dlg;
        g_wins[hc].title = it.text ? it.text : "";
        const int id = it.id;
        QWidget* wdg = nullptr;
        switch (it.kind) {
        case PCTL_DEFPUSHBUTTON:
        case PCTL_PUSHBUTTON: {
            auto* b = new QPushButton(text, box);
            b->setDefault(it.kind == PCTL_DEFPUSHBUTTON);
            b->setAutoDefault(it.kind == PCTL_DEFPUSHBUTTON);
            QObject::connect(b, &QPushButton::clicked,
                             [dlg, id, hc]() { sendCommand(dlg, id, PN_CLICKED, hc); });
            wdg = b;
            break;
        }
        case PCTL_LISTBOX: {
            auto* l = new QListWidget(box);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            l->setVerticalScrollBarPolicy((it.style & PDS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
            l->setHorizontalScrollBarPolicy((it.style & PDS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
            if (!(it.style & PDS_BORDER))
                l->setFrameShape(QFrame::NoFrame);
            else
                l->setStyleSheet(focusFrame(QStringLiteral("QListWidget")));
            if (it.style & PDS_NOTIFY)
                QObject::connect(l, &QListWidget::itemSelectionChanged,
                                 [dlg, id, hc]() { sendCommand(dlg, id, PN_SELCHANGE, hc); });
            wdg = l;
            break;
        }
        case PCTL_EDIT: {
            auto* e = new QLineEdit(text, box);
            e->setFrame((it.style & PDS_BORDER) != 0);
            if (it.style & PDS_BORDER) e->setStyleSheet(focusFrame(QStringLiteral("QLineEdit")));
            wdg = e;
            break;
        }
        case PCTL_RADIO: {
            auto* r = new QRadioButton(text, box);
            if (!group || (it.style & PDS_GROUP) || prevKind != PCTL_RADIO) {
                group = new QButtonGroup(box);
                group->setExclusive(true);
            }
            group->addButton(r);
            g_wins[hc].group = group;
            QObject::connect(r, &QRadioButton::clicked,
                             [dlg, id, hc]() { sendCommand(dlg, id, PN_CLICKED, hc); });
            wdg = r;
            break;
        }
        case PCTL_ICON: {
            auto* l = new QLabel(box);
            l->setPixmap(programIcon().pixmap(32, 32));
            wdg = l;
            break;
        }
        case PCTL_STATIC:
        default: {
            auto* l = new QLabel(text, box);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignTop |
                            ((it.style & PDS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft));
            wdg = l;
            break;
        }
        }
        if (it.kind == PCTL_ICON)
            wdg->setGeometry(rc.x(), rc.y(), 32, 32);
        else
            wdg->setGeometry(rc);
        g_wins[hc].widget = wdg;
        prevKind = it.kind;
        if (it.kind == PCTL_STATIC && !text.isEmpty())
            labels.push_back({rc, static_cast<QLabel*>(wdg)});
        if (it.kind == PCTL_LISTBOX || it.kind == PCTL_EDIT) named.push_back({rc, wdg});
        if (wdg->focusPolicy() & Qt::TabFocus) tabbed.push_back({rc, wdg});
    }
    tabInReadingOrder(tabbed);
    nameByLabels(labels, named);

    proc(dlg, PM_INITDIALOG, 0, 0);
    if (win(dlg) && !g_wins[dlg].ended) box->exec();
    const int code = g_wins[dlg].endCode >= 0 ? g_wins[dlg].endCode : 2;
    for (size_t i = 1; i < g_wins.size(); i++)
        if (g_wins[i].alive && g_wins[i].kind == W_CONTROL && g_wins[i].dialog == dlg)
            g_wins[i].alive = false;
    g_wins[dlg].alive = false;
    delete box;
    return code;
}

void pf_end_dialog(PWnd dlg, int code) {
    Win* d = win(dlg);
    if (!d || d->kind != W_DIALOG || d->ended) return;
    d->ended = true;
    d->endCode = code;
    if (auto* box = qobject_cast<QDialog*>(d->widget.data())) box->done(code);
}

PWnd pf_dlg_item(PWnd dlg, int id) {
    if (!win(dlg)) return 0;
    for (size_t i = 1; i < g_wins.size(); i++)
        if (g_wins[i].alive && g_wins[i].kind == W_CONTROL && g_wins[i].dialog == dlg &&
            g_wins[i].ctlId == id)
            return static_cast<PWnd>(i);
    return 0;
}

void pf_list_insert(PWnd list, int pos, const char* text) {
    Win* c = control(list);
    auto* l = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr;
    if (!l) return;
    if (pos < 0 || pos > l->count()) pos = l->count();
    const QSignalBlocker block(l);
    l->insertItem(pos, QString::fromUtf8(text ? text : ""));
}

void pf_list_clear(PWnd list) {
    Win* c = control(list);
    auto* l = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr;
    if (!l) return;
    const QSignalBlocker block(l);
    l->clear();
}

void pf_list_set_sel(PWnd list, int index) {
    Win* c = control(list);
    auto* l = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr;
    if (!l) return;
    // Setting the selection from the program sends no notification.
    const QSignalBlocker block(l);
    if (index >= 0 && index < l->count()) {
        l->setCurrentRow(index);
    } else {
        l->clearSelection();
        l->setCurrentRow(-1);
    }
}

int pf_list_get_sel(PWnd list) {
    Win* c = control(list);
    auto* l = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr;
    if (!l) return -1;
    const auto sel = l->selectedItems();
    return sel.isEmpty() ? -1 : l->row(sel.front());
}

void pf_set_text(PWnd w, const char* text) {
    Win* p = win(w);
    if (!p) return;
    // A text view given the same text again stays where it is scrolled to.
    if (p->kind == W_TEXT && p->title == (text ? text : "")) return;
    p->title = text ? text : "";
    const QString s = QString::fromUtf8(p->title.c_str());
    QWidget* wdg = p->widget;
    if (auto* t = qobject_cast<QPlainTextEdit*>(wdg))
        t->setPlainText(s);
    else if (auto* e = qobject_cast<QLineEdit*>(wdg))
        e->setText(s);
    else if (auto* l = qobject_cast<QLabel*>(wdg))
        l->setText(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(wdg))
        b->setText(s);
    else if (wdg && wdg->isWindow())
        wdg->setWindowTitle(s);
}

int pf_get_text(PWnd w, char* buf, int cap) {
    if (!buf || cap <= 0) return 0;
    buf[0] = 0;
    Win* p = win(w);
    if (!p) return 0;
    QByteArray utf8;
    if (auto* e = qobject_cast<QLineEdit*>(p->widget.data()))
        utf8 = e->text().toUtf8();
    else
        utf8 = QByteArray(p->title.c_str());
    copyText(utf8, buf, cap);
    return static_cast<int>(std::strlen(buf));
}

void pf_set_check(PWnd w, int checked) {
    Win* c = control(w);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->widget.data()) : nullptr;
    if (!b) return;
    if (!checked && c->group && c->group->exclusive()) {
        // An exclusive group refuses to clear its checked button.
        c->group->setExclusive(false);
        b->setChecked(false);
        c->group->setExclusive(true);
        return;
    }
    b->setChecked(checked != 0);
}

int pf_get_check(PWnd w) {
    Win* c = control(w);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->widget.data()) : nullptr;
    return b && b->isChecked() ? 1 : 0;
}

// ---- file dialogs

namespace {

// Icons and type names for the file dialog that never look into a file.  The
// default provider opens a file to guess its type from its contents, and a
// file that never answers (/proc/kmsg, typed into the name box) then holds
// the whole program for ever.
class PlainIconProvider : public QAbstractFileIconProvider {
  public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon
                                                                : QStyle::SP_FileIcon);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QString::fromUtf8("フォルダー");
        const QString suffix = info.suffix();
        if (suffix.isEmpty()) return QString::fromUtf8("ファイル");
        return suffix.toUpper() + QString::fromUtf8(" ファイル");
    }
};

} // namespace

int pf_file_dialog(PWnd owner, int save, const PFileFilter* filters, int filterCount,
                   const char* title, const char* defaultExt, const char* initialName, int flags,
                   char* path, int cap) {
    if (!path || cap <= 0) return 0;
    QWidget* parent = qt_widget(owner);
    PlainIconProvider icons; // outlives the dialog
    QFileDialog fd(parent && parent->isWindow() ? parent : nullptr,
                   QString::fromUtf8(title ? title : ""));
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    fd.setIconProvider(&icons);
    fd.setStyleSheet(focusFrame(QStringLiteral("QAbstractItemView")));
    QStringList names;
    for (int i = 0; filters && i < filterCount; i++) {
        QString label = QString::fromUtf8(filters[i].label ? filters[i].label : "");
        const QString pattern = QString::fromUtf8(filters[i].pattern ? filters[i].pattern : "*");
        // The dialog takes the patterns from the parentheses of a filter.
        if (!label.contains(QLatin1Char('(')))
            label += QStringLiteral(" (") + pattern + ")";
        else if (!label.contains(pattern))
            label = label + QStringLiteral(" (") + pattern + ")";
        names << label;
    }
    // A record under another name can still be chosen, and the program then
    // says what is wrong with it.
    if (!save) names << QString::fromUtf8("すべてのファイル (*)");
    if (!names.isEmpty()) fd.setNameFilters(names);
    if (save) {
        fd.setAcceptMode(QFileDialog::AcceptSave);
        fd.setFileMode(QFileDialog::AnyFile);
        if (!(flags & PFD_OVERWRITE_PROMPT)) fd.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        fd.setAcceptMode(QFileDialog::AcceptOpen);
        fd.setFileMode((flags & PFD_MUST_EXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (defaultExt && *defaultExt) {
        const char* ext = defaultExt[0] == '.' ? defaultExt + 1 : defaultExt;
        const QString suffix = QString::fromUtf8(ext);
        fd.setDefaultSuffix(suffix);
        // A name typed without an extension takes that of the filter the user
        // chose, as the desktop's own dialogs do: a record saved with the SGF
        // filter becomes an SGF file.
        if (save)
            QObject::connect(
                &fd, &QFileDialog::filterSelected, &fd, [&fd, suffix](const QString& filter) {
                    const int star = filter.lastIndexOf(QStringLiteral("(*."));
                    const int end = filter.indexOf(QLatin1Char(')'), star);
                    QString ext =
                        star >= 0 && end > star ? filter.mid(star + 3, end - star - 3) : QString();
                    const bool plain = !ext.isEmpty() && !ext.contains(QLatin1Char('*')) &&
                                       !ext.contains(QLatin1Char(' '));
                    fd.setDefaultSuffix(plain ? ext : suffix);
                });
    }
    if (initialName && *initialName) {
        const QFileInfo fi(QFile::decodeName(initialName));
        if (QString::fromLocal8Bit(initialName).contains(QLatin1Char('/')))
            fd.setDirectory(fi.absolutePath());
        fd.selectFile(fi.fileName());
    }
    if (fd.exec() != QDialog::Accepted) return 0;
    const QStringList files = fd.selectedFiles();
    if (files.isEmpty()) return 0;
    const QByteArray bytes = QFile::encodeName(files.front());
    if (bytes.size() >= cap) return -1; // never cut: the caller says it is too long
    std::memcpy(path, bytes.constData(), static_cast<size_t>(bytes.size()));
    path[bytes.size()] = 0;
    return 1;
}

// ---- drawing

PDC pf_begin_paint(PWnd w) {
    return newDc(w);
}

void pf_end_paint(PWnd, PDC dc) {
    if (Dc* d = dcOf(dc)) d->alive = false;
}

PDC pf_get_dc(PWnd w) {
    return newDc(w);
}

void pf_release_dc(PWnd, PDC dc) {
    if (Dc* d = dcOf(dc)) d->alive = false;
}

int pf_draw_image(PDC dc, const char* path, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                  int dh) {
    if (!path || !*path) return 0;
    struct stat st;
    if (stat(path, &st) != 0) return 0;
    // Decoded pictures are kept by path and refreshed when the file changes.
    static QHash<QByteArray, CachedImage> cache;
    const QByteArray key(path);
    auto it = cache.find(key);
    if (it == cache.end() || it->mtime != static_cast<qint64>(st.st_mtime) ||
        it->size != static_cast<qint64>(st.st_size)) {
        CachedImage c;
        c.mtime = static_cast<qint64>(st.st_mtime);
        c.size = static_cast<qint64>(st.st_size);
        c.image = QImage(QString::fromLocal8Bit(path));
        if (c.image.isNull()) {
            cache.remove(key);
            return 0;
        }
        it = cache.insert(key, c);
    }
    Dc* d = dcOf(dc);
    Win* w = d ? win(d->wnd) : nullptr;
    if (!w) return 1;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return 1;
    QImage& img = imageOf(w);
    if (w->scale == kUnit) {
        QPainter p(&img);
        p.drawImage(QRect(dx, dy, dw, dh), it->image, QRect(sx, sy, sw, sh));
    } else {
        const QRect dev = toDevice(QRect(dx, dy, dw, dh), w->scale);
        forgetTexts(w, dev);
        if (it->own == -2) it->own = ownPicture(path, it->size);
        if (!dev.isEmpty()) {
            QPainter p(&img);
            if (it->own >= 0) {
                // Drawn afresh at this scale: lines on whole device pixels.
                QImage part = ownPart(it->own, w->scale, dx - sx, dy - sy, QRect(sx, sy, sw, sh));
                if (part.size() != dev.size())
                    part = part.scaled(dev.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                p.drawImage(dev.topLeft(), part);
            } else {
                // Only at scale 1: made larger smoothly.
                p.drawImage(dev.topLeft(), scaledPart(key, *it, QRect(sx, sy, sw, sh), dev.size()));
            }
        }
    }
    if (w->client) w->client->update(toWidget(w, QRect(dx, dy, dw, dh)).adjusted(-1, -1, 1, 1));
    return 1;
}

void pf_fill_rect(PDC dc, int x, int y, int w, int h, uint32_t rgb) {
    Dc* d = dcOf(dc);
    Win* target = d ? win(d->wnd) : nullptr;
    if (!target || w <= 0 || h <= 0) return;
    const QRect r(x, y, w, h);
    QImage& img = imageOf(target);
    if (target->scale == kUnit) {
        QPainter p(&img);
        p.fillRect(r, rgbColor(rgb));
    } else {
        // Whole device pixels: the edges stay sharp at any scale.
        const QRect dev = toDevice(r, target->scale);
        forgetTexts(target, dev);
        QPainter p(&img);
        p.fillRect(dev, rgbColor(rgb));
    }
    if (target->client) target->client->update(toWidget(target, r).adjusted(-1, -1, 1, 1));
}

PFont pf_create_font(int height, int weight, const char* face) {
    g_fonts.push_back(makeFont(height, weight, face));
    g_fontAlive.push_back(true);
    return static_cast<PFont>(g_fonts.size() - 1);
}

void pf_select_font(PDC dc, PFont f) {
    if (Dc* d = dcOf(dc)) d->font = f;
}

void pf_delete_font(PFont f) {
    if (f > 0 && f < static_cast<int>(g_fonts.size())) g_fontAlive[f] = false;
}

void pf_set_text_color(PDC dc, uint32_t rgb) {
    if (Dc* d = dcOf(dc)) d->text = rgb;
}

void pf_set_bk_color(PDC dc, uint32_t rgb) {
    if (Dc* d = dcOf(dc)) d->bk = rgb;
}

void pf_set_bk_mode(PDC dc, int mode) {
    if (Dc* d = dcOf(dc)) d->bkMode = mode;
}

namespace {

// Whether the face has a heavy style of its own; without one a heavy weight is
// made by striking the text twice, one pixel apart, as the window system this
// layer stands in for does.  The machine's own emboldening fills the counters
// of small Mincho characters and the names' shadow merges into them.
bool hasHeavyStyle(const QString& family) {
    static QHash<QString, bool> known;
    auto it = known.find(family);
    if (it != known.end()) return *it;
    bool heavy = false;
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold) heavy = true;
    known.insert(family, heavy);
    return heavy;
}

// The font a device context draws text with, and whether it is struck twice.
// Every text is drawn with hard edges: smoothed edges of thin strokes blend
// with the background and the colours asked for do not show (red on green
// turns brown), and text drawn again over itself piles its smoothed edges up
// into a smear.
QFont textFont(const Dc* d, bool* twice) {
    QFont f = dcFont(d);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    *twice = f.weight() >= QFont::DemiBold && !hasHeavyStyle(QFontInfo(f).family());
    if (*twice) f.setWeight(QFont::Normal);
    return f;
}

} // namespace

int pf_text_width(PDC dc, const char* text) {
    Dc* d = dcOf(dc);
    if (!d || !text) return 0;
    bool twice = false;
    const QFont f = textFont(d, &twice);
    return QFontMetrics(f).horizontalAdvance(QString::fromUtf8(text)) + (twice ? 1 : 0);
}

void pf_text_out(PDC dc, int x, int y, const char* text) {
    Dc* d = dcOf(dc);
    Win* w = d ? win(d->wnd) : nullptr;
    if (!w || !text) return;
    const QString s = QString::fromUtf8(text);
    bool twice = false;
    const QFont f = textFont(d, &twice);
    const QFontMetrics fm(f);
    const QRect box(x, y, fm.horizontalAdvance(s) + (twice ? 1 : 0), fm.height());
    QImage& img = imageOf(w);
    if (w->scale == kUnit) {
        QPainter p(&img);
        if (d->bkMode == PBK_OPAQUE) p.fillRect(box, rgbColor(d->bk));
        p.setFont(f);
        p.setPen(rgbColor(d->text));
        p.drawText(QPoint(x, y + fm.ascent()), s);
        if (twice) p.drawText(QPoint(x + 1, y + fm.ascent()), s);
    } else {
        // Larger than the layout: the font's outlines at the device size,
        // smoothed, on the layout's positions and widths (as Qt draws the text
        // of any widget on a screen of that scale).
        const double scale = static_cast<double>(w->scale) / kUnit;
        const QRect dev = toDevice(box, w->scale);
        QPainter p(&img);
        if (d->bkMode == PBK_OPAQUE) {
            forgetTexts(w, dev);
            p.fillRect(dev, rgbColor(d->bk));
        } else {
            // What a smoothed edge may reach beyond the text's box.
            const int pad = static_cast<int>(std::ceil(2 * scale));
            const QRect under = dev.adjusted(-pad, -pad, pad, pad) & img.rect();
            auto same = std::find_if(w->texts.begin(), w->texts.end(),
                                     [&](const Win::Under& u) { return u.rect == under; });
            if (same != w->texts.end()) {
                // Back to what was under it; what was drawn over it since is gone.
                p.drawImage(under.topLeft(), same->pixels);
                const size_t at = static_cast<size_t>(same - w->texts.begin());
                std::vector<Win::Under> kept(w->texts.begin(), same);
                for (size_t i = at + 1; i < w->texts.size(); i++)
                    if (!w->texts[i].rect.intersects(under)) kept.push_back(w->texts[i]);
                w->texts.swap(kept);
            }
            if (!under.isEmpty()) w->texts.push_back({under, img.copy(under)});
        }
        QFont smooth(f);
        smooth.setStyleStrategy(QFont::PreferAntialias);
        smooth.setHintingPreference(QFont::PreferNoHinting);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(QTransform::fromScale(scale, scale));
        p.setFont(smooth);
        p.setPen(rgbColor(d->text));
        p.drawText(QPointF(x, y + fm.ascent()), s);
        if (twice) p.drawText(QPointF(x + 1, y + fm.ascent()), s);
    }
    if (w->client) w->client->update(toWidget(w, box.adjusted(-2, -2, 2, 2)));
}

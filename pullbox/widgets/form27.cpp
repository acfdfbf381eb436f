/*
 * Builds a fixed window from twip coordinates converted to pixels. It holds white result labels,
 * four editable combos filled from the model's item lists, five push buttons, a group of four
 * radio options, two read-only grids and a file menu. Labels, combos and buttons sit in 1-based
 * arrays, so index i matches the number in each object name. Form_Load and the two connected
 * buttons go through run, which calls a Form27Model procedure inside guard. Only when guard
 * returns true does run copy the model's label, combo and caption texts back with showState;
 * takeState copies the combo texts the other way.
 */
#include "form27.h"

#include "fieldbinding.h"
#include "flexgrid.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace kb::pullbox {

namespace {
// Every twip measure passes through the conversion FlexGrid provides, so each place call below
// scales the same way.
int px(int twips) { return FlexGrid::twipsToPixels(twips); }
// All four values are twips, and the geometry is relative to the widget's parent.
void place(QWidget *w, int left, int top, int width, int height) { w->setGeometry(px(left), px(top), px(width), px(height)); }
} // namespace

// The widgets start with empty texts. Labels, combo texts and button captions come from the model
// only through showState.
Form27::Form27() : Window(QStringLiteral("Form27"))
{
    setWindowTitle(QStringLiteral("段数分割計算"));
    auto *client = new QWidget(this);
    setCentralWidget(client);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    client->setPalette(palette);
    // A plain QWidget paints its Window palette colour only with auto-fill on; without it the
    // green would not show.
    client->setAutoFillBackground(true);

    // Row 0 is a placeholder, so row i holds Label i's left, top, width and height in twips. Label
    // 4 stands lower and taller than the others.
    const int labelPlaces[6][4] = {{0, 0, 0, 0},          {120, 120, 1215, 375},  {1440, 120, 975, 375},
                                   {3720, 120, 855, 375}, {2160, 2160, 3135, 615}, {4680, 120, 735, 375}};
    for (int i = 1; i <= 5; ++i) {
        auto *label = new QLabel(client);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        // Each label gets its own white background, so it shows as a white box on the green
        // client.
        label->setAutoFillBackground(true);
        QPalette white = label->palette();
        white.setColor(QPalette::Window, Qt::white);
        label->setPalette(white);
        place(label, labelPlaces[i][0], labelPlaces[i][1], labelPlaces[i][2], labelPlaces[i][3]);
        m_labels[i] = label;
    }
    // Index 0 is unused. The pointers go into the model, so each combo is filled from its own item
    // list.
    const QStringList *items[5] = {nullptr, &m_model.Combo1Items, &m_model.Combo2Items, &m_model.Combo3Items, &m_model.Combo4Items};
    // Left, top and width for each combo; all four share a height of 360 twips.
    const int comboPlaces[5][3] = {{0, 0, 0}, {120, 600, 975}, {1440, 600, 975}, {3720, 600, 855}, {4680, 600, 735}};
    for (int i = 1; i <= 4; ++i) {
        QComboBox *combo = newEditableCombo(QStringLiteral("Combo%1").arg(i), client);
        combo->addItems(*items[i]);
        place(combo, comboPlaces[i][0], comboPlaces[i][1], comboPlaces[i][2], 360);
        m_combos[i] = combo;
    }
    // Command1 to Command4 form a two-by-two block below the combos, and Command5 stands at the
    // top, taller than the rest.
    const int commandPlaces[6][4] = {{0, 0, 0, 0},           {2160, 1200, 1455, 375}, {2160, 1680, 1455, 375},
                                     {3840, 1200, 1455, 375}, {3840, 1680, 1455, 375}, {2520, 120, 975, 855}};
    for (int i = 1; i <= 5; ++i) {
        auto *button = new QPushButton(client);
        button->setObjectName(QStringLiteral("Command%1").arg(i));
        place(button, commandPlaces[i][0], commandPlaces[i][1], commandPlaces[i][2], commandPlaces[i][3]);
        m_commands[i] = button;
    }
    // 登録 is the orange button (&H000080FF).
    QPalette orange = m_commands[5]->palette();
    // Only Command5 is recoloured, on the Button role that a push button's face is drawn from.
    orange.setColor(QPalette::Button, QColor(0xFF, 0x80, 0x00));
    m_commands[5]->setPalette(orange);
    // Command1 and Command5 forward to the model handlers of the same names through run.
    connect(m_commands[1], &QPushButton::clicked, this, &Form27::Command1_Click);
    connect(m_commands[5], &QPushButton::clicked, this, &Form27::Command5_Click);

    auto *frame = new QGroupBox(QStringLiteral("段数設定"), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 120, 1080, 1815, 1695);
    for (int i = 0; i < 4; ++i) {
        // The radio buttons are children of the group box, so they are exclusive among themselves
        // and placed relative to the frame.
        auto *option = new QRadioButton(QStringLiteral("Option%1").arg(i + 1), frame);
        // All four options share the object name Option1, as one array. The index property tells
        // them apart, and the tab order list names Option1 once.
        option->setObjectName(QStringLiteral("Option1"));
        option->setProperty("index", i);
        place(option, 120, 300 + 330 * i, 1500, 300);
    }
    auto *line = new QFrame(client);
    line->setFrameShape(QFrame::VLine);
    // A vertical rule at 3600 twips, running the full 1080-twip height of the upper band.
    place(line, 3600, 0, 15, 1080);

    // Each grid is read-only, since NoEditTriggers stops in-place editing. It shows a GridModel
    // member of m_model, which the destructor detaches again.
    auto grid = [&](const char *name, GridModel *model, int left, int top, int width, int height) {
        auto *g = new FlexGrid(client);
        g->setObjectName(QString::fromLatin1(name));
        g->setGridModel(model);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        place(g, left, top, width, height);
        return g;
    };
    // m_grids[1] is MSFlexGrid2 and m_grids[0] is MSFlexGrid1, so the array index is one less than
    // the number in the name.
    m_grids[1] = grid("MSFlexGrid2", &m_model.MSFlexGrid2, 5520, 120, 1725, 2655);
    m_grids[0] = grid("MSFlexGrid1", &m_model.MSFlexGrid1, 120, 2880, 7215, 1815);

    // Tab: the conduit entry and 登録 beside it, the gap and tiers across the line, the
    // tier options with the four ordering buttons beside them, the grids last.
    chainTabOrder({QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Command5"), QStringLiteral("Combo3"),
                   QStringLiteral("Combo4"), QStringLiteral("Option1"), QStringLiteral("Command1"), QStringLiteral("Command2"),
                   QStringLiteral("Command3"), QStringLiteral("Command4"), QStringLiteral("MSFlexGrid2"), QStringLiteral("MSFlexGrid1")});

    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("IDM_FILE"));
    QAction *print = file->addAction(QStringLiteral("印　刷"), this, &Form27::IDM_PRINT_Click);
    print->setObjectName(QStringLiteral("IDM_PRINT"));
    QAction *end = file->addAction(QStringLiteral("終　了"), this, &Form27::IDM_END_Click);
    end->setObjectName(QStringLiteral("IDM_END"));

    // The client keeps the 7410 by 4785 twip design size as its minimum. The window's first height
    // adds the menu bar, so the client area gets the full design height.
    client->setMinimumSize(px(7410), px(4785));
    resize(px(7410), px(4785) + menuBar()->sizeHint().height());
}

Form27::~Form27()
{
    // The grid widgets outlive the models they show (children go last).
    for (FlexGrid *g : m_grids)
        g->setGridModel(nullptr);
}

// Each combo's current text, typed or picked, goes into the model's Combo field of the same
// number; slot 0 is unused.
void Form27::takeState()
{
    QString *texts[5] = {nullptr, &m_model.Combo1, &m_model.Combo2, &m_model.Combo3, &m_model.Combo4};
    for (int i = 1; i <= 4; ++i)
        *texts[i] = m_combos[i]->currentText();
}

// Labels and button captions are always rewritten. Combo texts are rewritten only where they
// differ from the model.
void Form27::showState()
{
    const QString *labels[6] = {nullptr, &m_model.Label1, &m_model.Label2, &m_model.Label3, &m_model.Label4, &m_model.Label5};
    for (int i = 1; i <= 5; ++i)
        m_labels[i]->setText(*labels[i]);
    const QString *combos[5] = {nullptr, &m_model.Combo1, &m_model.Combo2, &m_model.Combo3, &m_model.Combo4};
    // Leaving an unchanged entry alone keeps the user's cursor and selection in the editable
    // combo.
    for (int i = 1; i <= 4; ++i)
        if (m_combos[i]->currentText() != *combos[i])
            m_combos[i]->setEditText(*combos[i]);
    const QString *captions[6] = {nullptr, &m_model.Command1, &m_model.Command2, &m_model.Command3, &m_model.Command4, &m_model.Command5};
    for (int i = 1; i <= 5; ++i)
        m_commands[i]->setText(*captions[i]);
}

// The handler is a Form27Model member pointer called on m_model inside guard. When guard returns
// false the widgets keep what they show.
void Form27::run(const QString &tag, void (Form27Model::*handler)())
{
    if (guard(tag, [&] { (m_model.*handler)(); }))
        showState();
}

// The model's load procedure and the refresh run before placeWindow, so the widgets already hold
// the loaded texts when the window is placed.
void Form27::Form_Load()
{
    run(QStringLiteral("Form_Load"), &Form27Model::Form_Load);
    placeWindow();
}

void Form27::Command1_Click() { run(QStringLiteral("Command1_Click"), &Form27Model::Command1_Click); }
void Form27::Command5_Click() { run(QStringLiteral("Command5_Click"), &Form27Model::Command5_Click); }
void Form27::IDM_PRINT_Click() { printWindow(); }
void Form27::IDM_END_Click() { close(); }

} // namespace kb::pullbox

/*
 * Builds and runs the window of one voltage-drop calculator variant, described by a
 * vd::WindowDesc. The constructor attaches the result grid, then places every control at a fixed
 * pixel position and binds each input or result widget to a field of m_model through FieldBinding.
 * Boxes that sit on the circuit picture take picture-relative rectangles, which onPicture moves
 * into client coordinates. Each slot passes its work, under its handler name, to run() or
 * readBack(); the work itself is done by m_model or m_procedures.
 */
#include "voltagedropwindow.h"

#include "circuitpicture.h"
#include "flexgrid.h"
#include "loader.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kb {

namespace {
// Layout of the window in pixels: the picture with the inputs on it at the left,
// the legends and the two calculation buttons to its right, the results under
// it and the result grid along the bottom.
const QPoint kPicture(8, 62);
// The grid starts at y 438, so it gets the last 622 - 438 = 184 pixels of the client height.
const int kClientWidth = 728;
const int kClientHeight = 622;

// Moves a picture-relative rectangle by the picture's offset: a box at (10, 20) on the picture
// lands at (18, 82) in the client.
QRect onPicture(const QRect &r) { return r.translated(kPicture); }
} // namespace

// m_procedures is handed m_model, so m_model must be declared before it, because members are
// initialised in declaration order.
VoltageDropWindow::VoltageDropWindow(const vd::WindowDesc &desc)
    : CalculatorWindow(QString::fromLatin1(desc.variant->formName), desc.caption), m_desc(desc), m_model(*desc.variant),
      m_procedures(m_model, desc)
{
    // The grid must be attached before buildControls, which sets grid()'s geometry and connects to
    // its cellClicked signal.
    attachGrid(m_model.MSFlexGrid1, resultlayout::VoltageDrop, exportlayout::VoltageDrop);
    buildControls();
    buildMenus(desc.menus);
    // The client size is fixed first, so adjustSize then fits the window around it.
    client()->setFixedSize(kClientWidth, kClientHeight);
    adjustSize();
}

void VoltageDropWindow::buildControls()
{
    QWidget *c = client();
    FieldBinding &f = fields();

    auto *frame3 = new QGroupBox(QStringLiteral("データＮＯ，　　　　　　　　名　　　　　称"), c);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(8, 2, 300, 56);
    // Each bind pairs a widget with the model field it shows, so that fields().push() can later
    // copy model values into the widgets.
    f.bind(newTextBox(QStringLiteral("Text2"), frame3, QRect(10, 24, 64, 24)), &m_model.Text2);
    f.bind(newTextBox(QStringLiteral("Text3"), frame3, QRect(80, 24, 210, 24)), &m_model.Text3);

    QLabel *status = newLabel(QStringLiteral("Label1"), QString(), c, QRect(316, 8, 404, 50));
    status->setWordWrap(true);
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);
    f.bind(status, &m_model.Label1);

    // The picture takes the variant's circuit mark, panel label and power-factor flag; its size
    // comes only from FeederPicture::pictureSize().
    auto *picture = new FeederPicture(m_desc.circuitMark, m_desc.panelLabel, m_desc.hasPowerFactor(), c);
    picture->setGeometry(QRect(kPicture, FeederPicture::pictureSize()));

    // The lambda captures c and f by reference, which is valid because it is only called inside
    // this function.
    auto combo = [&](const char *name, const QRect &at, QString *text, QStringList *items) {
        QComboBox *box = newEditableCombo(QString::fromLatin1(name), c);
        box->setGeometry(at);
        f.bind(box, text, items);
    };
    combo("Combo3", onPicture(FeederPicture::voltageBox()), &m_model.Combo3, &m_model.Combo3Items);
    combo("Combo1", onPicture(FeederPicture::sizeBox()), &m_model.Combo1, &m_model.Combo1Items);
    f.bind(newTextBox(QStringLiteral("Text1"), c, onPicture(FeederPicture::lengthBox())), &m_model.Text1);
    f.bind(newTextBox(QStringLiteral("Text4"), c, onPicture(FeederPicture::loadBox())), &m_model.Text4);
    // Combo2 exists only for variants with a power factor; otherwise m_model.Combo2 has no widget
    // bound to it.
    if (m_desc.hasPowerFactor())
        combo("Combo2", onPicture(FeederPicture::powerFactorBox()), &m_model.Combo2, &m_model.Combo2Items);
    f.bind(newValueLabel(QStringLiteral("Label2"), c, onPicture(FeederPicture::frameLabel())), &m_model.Label2);
    f.bind(newValueLabel(QStringLiteral("Label3"), c, onPicture(FeederPicture::tripLabel())), &m_model.Label3);
    f.bind(newValueLabel(QStringLiteral("Label4"), c, onPicture(FeederPicture::earthLabel())), &m_model.Label4);
    f.bind(newValueLabel(QStringLiteral("Label5"), c, onPicture(FeederPicture::bondLabel())), &m_model.Label5);

    auto *frame2 = new QGroupBox(QStringLiteral("入力項目"), c);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(500, 62, 220, 150);
    // Legends are numbered from Label14 and stacked 24 px apart: legend 0 sits at y 24, legend 1
    // at y 48.
    for (int i = 0; i < m_desc.legends.size(); ++i)
        newLabel(QStringLiteral("Label%1").arg(14 + i), m_desc.legends[i], frame2, QRect(16, 24 + 24 * i, 196, 22));

    connect(newButton(QStringLiteral("Command1"), QStringLiteral("計 算"), QRect(500, 222, 106, 52)), &QPushButton::clicked, this,
            &VoltageDropWindow::Command1_Click);
    connect(newButton(QStringLiteral("Command2"), QStringLiteral("次の計算"), QRect(614, 222, 106, 52)), &QPushButton::clicked, this,
            &VoltageDropWindow::Command2_Click);

    // Results: five captions over the three result labels and the two editable drop boxes.
    auto *frame1 = new QGroupBox(QStringLiteral("計算結果・設定変更"), c);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(8, 346, 604, 84);
    // Caption i sits at x 8 + 118*i, giving Label6 to Label10 at 8, 126, 244, 362 and 480. These
    // match the columns of the three value labels and the two combos below them.
    const char *captions[] = {"電線の許容電流(A)", "負荷電流(A)", "最大許容負荷(kW)", "電圧降下(V)", "降下率(%)"};
    for (int i = 0; i < 5; ++i)
        newLabel(QStringLiteral("Label%1").arg(6 + i), QString::fromUtf8(captions[i]), frame1, QRect(8 + 118 * i, 20, 114, 20))
            ->setAlignment(Qt::AlignCenter);
    auto *line = new QFrame(frame1);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(8, 40, 588, 4);
    f.bind(newValueLabel(QStringLiteral("Label11"), frame1, QRect(8, 48, 112, 26)), &m_model.Label11);
    f.bind(newValueLabel(QStringLiteral("Label12"), frame1, QRect(126, 48, 112, 26)), &m_model.Label12);
    f.bind(newValueLabel(QStringLiteral("Label13"), frame1, QRect(244, 48, 112, 26)), &m_model.Label13);
    // The last two results are editable combos with their own item lists, so the user can change
    // them as well as read them.
    QComboBox *drop = newEditableCombo(QStringLiteral("Combo4"), frame1);
    drop->setGeometry(362, 48, 112, 26);
    f.bind(drop, &m_model.Combo4, &m_model.Combo4Items);
    QComboBox *rate = newEditableCombo(QStringLiteral("Combo5"), frame1);
    rate->setGeometry(480, 48, 112, 26);
    f.bind(rate, &m_model.Combo5, &m_model.Combo5Items);

    connect(newButton(QStringLiteral("Command3"), QStringLiteral("データ読込み"), QRect(620, 352, 100, 72)), &QPushButton::clicked,
            this, &VoltageDropWindow::Command3_Click);

    grid()->setGeometry(0, 438, kClientWidth, kClientHeight - 438);
    connect(grid(), &FlexGrid::cellClicked, this, &VoltageDropWindow::MSFlexGrid1_Click);
}

void VoltageDropWindow::Form_Load()
{
    run(QStringLiteral("Form_Load"), [this] {
        placeWindow();
        // The grid is laid out and the bound fields are pushed to their widgets before loading, so
        // the window is filled even if the load fails.
        m_procedures.layOutGrid();
        fields().push();
        // The loader shows its own box and ends the busy state on a failure; the
        // steps after it are then skipped.
        if (!DATA_YOMIKOMI(this, db::CableSize, m_model.DD))
            return;
        // Defaults are applied only after the cable-size data has loaded into m_model.DD.
        m_procedures.setDefaults();
    });
}

void VoltageDropWindow::Command1_Click()
{
    // Unlike the other handlers, the calculation is called on the model itself rather than on
    // m_procedures.
    run(QStringLiteral("Command1_Click"), [this] { m_model.Command1_Click(); });
}

void VoltageDropWindow::Command2_Click()
{
    run(QStringLiteral("Command2_Click"), [this] { m_procedures.Command2_Click(); });
}

void VoltageDropWindow::Command3_Click()
{
    // Unlike the other handlers, this one goes through readBack, which is also given
    // m_model.SENTAKU_GYOU.
    readBack(QStringLiteral("Command3_Click"), m_model.SENTAKU_GYOU, [this] { m_procedures.Command3_Click(); });
}

void VoltageDropWindow::MSFlexGrid1_Click()
{
    run(QStringLiteral("MSFlexGrid1_Click"), [this] { m_procedures.MSFlexGrid1_Click(); });
}

void VoltageDropWindow::IDM_ALLCLIA_Click()
{
    run(QStringLiteral("IDM_ALLCLIA_Click"), [this] { m_procedures.IDM_ALLCLIA_Click(); });
}

void VoltageDropWindow::setWireType(const char *item)
{
    // The handler name and the wire type both come from the menu id: "IDM_IV" runs as
    // "IDM_IV_Click" and passes "IDM_IV". The captured pointer stays valid because every caller
    // passes a string literal.
    run(QString::fromLatin1(item) + QStringLiteral("_Click"), [this, item] { m_procedures.setWireType(QString::fromLatin1(item)); });
}

void VoltageDropWindow::IDM_IV_Click() { setWireType("IDM_IV"); }
void VoltageDropWindow::IDM_CV3C_Click() { setWireType("IDM_CV3C"); }
void VoltageDropWindow::IDM_CVT_Click() { setWireType("IDM_CVT"); }
void VoltageDropWindow::IDM_FP3C_Click() { setWireType("IDM_FP3C"); }
void VoltageDropWindow::IDM_CV2C_Click() { setWireType("IDM_CV2C"); }
void VoltageDropWindow::IDM_FP2C_Click() { setWireType("IDM_FP2C"); }

void VoltageDropWindow::IDM_JIKAYO_Click()
{
    // Supply menu items differ only in the supply key passed to m_procedures.setSupply.
    run(QStringLiteral("IDM_JIKAYO_Click"), [this] { m_procedures.setSupply(QStringLiteral("JIKAYO")); });
}

void VoltageDropWindow::IDM_TODEN_Click()
{
    run(QStringLiteral("IDM_TODEN_Click"), [this] { m_procedures.setSupply(QStringLiteral("TODEN")); });
}

void VoltageDropWindow::IDM_PIPE_Click()
{
    run(QStringLiteral("IDM_PIPE_Click"), [this] { m_procedures.setLaying(QStringLiteral("C")); });
}

void VoltageDropWindow::IDM_C_Click()
{
    run(QStringLiteral("IDM_C_Click"), [this] { m_procedures.setLaying(QStringLiteral("C")); });
}

void VoltageDropWindow::IDM_RACK_Click()
{
    run(QStringLiteral("IDM_RACK_Click"), [this] { m_procedures.setLaying(QStringLiteral("RACK")); });
}

} // namespace kb

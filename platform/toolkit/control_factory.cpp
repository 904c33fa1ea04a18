/*
 * Builds a control in stages from one description. makeKind() picks the class and sets what only
 * that class has, applyCommon() sets what all kinds share, and applyValue() sets the text, value
 * or default mark that depends on the finished control. Lists then get their starting view. The
 * caller receives sole ownership; nothing here adds the control to the window.
 */
#include "control_factory.h"

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"

namespace tk {

namespace {

// Goes through the setters because some do more than store: setCaption() derives the access key's
// position, and setEnabled() and setVisible() tell the application when the state differs from the
// present one.
void applyCommon(Control& c, const ControlDescription& d) {
    c.setTop(d.top);
    c.setLeft(d.left);
    c.setHeight(d.height);
    c.setWidth(d.width);
    c.setFill(d.fill);
    c.setBack(d.back);
    c.setFore(d.fore);
    c.setCaption(d.caption);
    c.setEnabled(d.enabled);
    c.setVisible(d.visible);
    c.setTabIndex(d.tabIndex);
    c.setTabStop(d.tabStop);
    c.setTag(d.tag);
}

std::unique_ptr<Control> makeLabel(Window& w, const ControlDescription& d, int index) {
    auto l = std::make_unique<Label>(w, d.name, index);
    l->align = d.align;
    l->border = d.border;
    l->autoSize = d.autoSize;
    l->wordWrap = d.wordWrap;
    return l;
}

std::unique_ptr<Control> makeButton(Window& w, const ControlDescription& d, int index) {
    auto b = std::make_unique<CommandButton>(w, d.name, index);
    b->setCancel(d.isCancel);
    return b;
}

std::unique_ptr<Control> makeTextBox(Window& w, const ControlDescription& d, int index) {
    auto t = std::make_unique<TextBox>(w, d.name, index);
    t->border = d.border;
    t->maxLength = d.maxLength;
    return t;
}

std::unique_ptr<Control> makePicture(Window& w, const ControlDescription& d, int index) {
    auto p = std::make_unique<PictureBox>(w, d.name, index);
    p->border = d.border;
    return p;
}

std::unique_ptr<Control> makeFileList(Window& w, const ControlDescription& d, int index) {
    auto f = std::make_unique<FileList>(w, d.name, index);
    f->showHidden = d.showHidden;
    f->showSystem = d.showSystem;
    // A new pattern marks the list stale by itself. The two flags are plain fields that mark
    // nothing, so with an unchanged pattern refresh() has to do it.
    if (f->pattern() != d.pattern) f->setPattern(d.pattern);
    else if (d.showHidden || d.showSystem) f->refresh();
    return f;
}

// Each kind needs a case here, since makeControl() uses the result without testing it for null.
std::unique_ptr<Control> makeKind(Window& w, const ControlDescription& d, int index) {
    switch (d.kind) {
        case Kind::Label: return makeLabel(w, d, index);
        case Kind::Frame: return std::make_unique<Frame>(w, d.name, index);
        case Kind::CommandButton: return makeButton(w, d, index);
        case Kind::TextBox: return makeTextBox(w, d, index);
        case Kind::CheckBox: return std::make_unique<CheckBox>(w, d.name, index);
        case Kind::ComboBox: return std::make_unique<ComboBox>(w, d.name, index);
        case Kind::ListBox: return std::make_unique<ListBox>(w, d.name, index);
        case Kind::DriveList: return std::make_unique<DriveList>(w, d.name, index);
        case Kind::DirList: return std::make_unique<DirList>(w, d.name, index);
        case Kind::FileList: return makeFileList(w, d, index);
        case Kind::PictureBox: return makePicture(w, d, index);
    }
    return nullptr;
}

// The properties that raise events when set, set after the common ones; the window is not yet
// live, so nothing reaches a handler. The kind says the class: a control just made needs no
// run-time type look-up.
void applyValue(Control& c, const ControlDescription& d) {
    switch (c.kind()) {
        case Kind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            t.setCaption("");  // a text box has a text, not a caption (nor an access key)
            t.setText(d.caption);
            break;
        }
        case Kind::CheckBox: static_cast<CheckBox&>(c).setValue(d.value); break;
        case Kind::CommandButton:
            // setDefault(true) takes the mark from the other buttons already in the window, so a
            // later default button wins over an earlier one.
            if (d.isDefault) static_cast<CommandButton&>(c).setDefault(true);
            break;
        default: break;
    }
}

// Names the kinds that makeControl() casts to ListControl without a run-time check. A kind may
// stand here only if its class derives from ListControl.
bool isList(Kind k) {
    return k == Kind::ComboBox || k == Kind::ListBox || k == Kind::DriveList || k == Kind::DirList ||
           k == Kind::FileList;
}

}  // namespace

std::unique_ptr<Control> makeControl(Window& window, const ControlDescription& d, int index) {
    std::unique_ptr<Control> c = makeKind(window, d, index);
    // The order counts: applyValue() clears the caption that applyCommon() gives a text box, and
    // startView() needs the height set here.
    applyCommon(*c, d);
    applyValue(*c, d);
    // A list with a selection from the start (the open directory) shows it at its real height.
    if (isList(c->kind())) static_cast<ListControl&>(*c).startView();
    return c;
}

}  // namespace tk

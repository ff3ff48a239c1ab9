"""The view framework's resources: its layout files, the spinner and the index of them all.

Frames are units of the 480x320 screen, from the parent's top left. A label's text is as high as
its frame, up to 24 units. Later siblings lie in front of earlier ones.
"""

import math
from pathlib import Path

from PIL import Image, ImageDraw

import archive
from archive import OWNER, View

ASSETS = Path(__file__).resolve().parents[2] / "assets"
OUTPUT = ASSETS / "layouts"
# What views can load by name, below assets/.
INDEXED = (
    "layouts/*.xib.txt",
    "layouts/spinner/*",
    "interface/achievements/*",
    "interface/backdrop.jpg",
    "interface/button_bar_normal.png",
    "interface/like.png",
)
SPINNER_STEPS = 16


def dialog(title, table_frame, extras=()):
    """A brass-bound box, with a header over a table."""
    header = [
        View("ImageView", "headerBackground", (0, 0, 456, 46), image="AchievementHeader.png"),
        View("Label", "headerTitle", (56, 10, 344, 24), text=title),
        View("Button", "headerCloseButton", (14, 6, 32, 32), image="SharedExitButton.png"),
    ]
    body = [View("TableView", "tableView", table_frame), *extras]
    box = [
        View("View", "topHeader", (2, 2, 456, 46), header),
        View("View", "container", (2, 47, 456, 259), body, colour=(0.04, 0.02, 0.01, 0.55)),
        View("ImageView", "dialogBackground", (0, 0, 460, 308), image="AchievementFrame.png"),
    ]
    screen = [
        # The same picture, in the same place, as the scene shows beyond the window.
        View("ImageView", "viewBackground", (-120, -20, 720, 360), image="backdrop.jpg"),
        View("View", "autoresizingView", (10, 6, 460, 308), box, "AutoresizingView"),
    ]
    return View("View", "view", (0, 0, 480, 320), screen)


def write_dialog(file_name, owner_class, root, unconnected=(), outlets=()):
    members = [view.name for view in root.with_descendants() if view.name not in unconnected]
    connections = [(OWNER, member, member) for member in members]
    connections += [("tableView", role, OWNER) for role in ("dataSource", "delegate")]
    archive.write(OUTPUT / f"{file_name}.xib.txt", root, [*connections, *outlets], owner_class)


def write_cell(class_name, size, subviews):
    cell = View("TableViewCell", "cell", (0, 0, *size), subviews, class_name)
    outlets = [("cell", subview.name, subview.name) for subview in subviews]
    archive.write(OUTPUT / f"{class_name}.xib.txt", cell, outlets)


def achievement_list():
    root = dialog("Achievements", (8, 0.5, 440, 257.5))
    write_dialog(
        "AchievementOverview-landscape", "AchievementOverview", root, ("container", "topHeader")
    )
    row = [
        View("ImageView", "background", (0, 0, 440, 60)),
        View("ImageView", "icon", (8, 6, 48, 48)),
        View("Label", "name", (66, 21, 268, 18), text=""),
        View("Label", "desc", (66, 39, 268, 12), text=""),
        View("Label", "progress", (342, 22, 82, 16), text=""),
    ]
    write_cell("AchievementOverviewCell", (440, 60), row)


def login_dialog():
    def button(name, x, y, title):
        return View("Button", name, (x, y, 200, 30), image="button_bar_normal.png", text=title)

    root = dialog("Facebook", (8, 24, 440, 170), [button("closeButton", 128, 190, "Not now")])
    whole = [(OWNER, "containerForAll", "autoresizingView")]
    write_dialog("FBAuthDialog", "FBAuthDialog", root, outlets=whole)
    content = [
        View("ImageView", "background", (0, 24, 440, 60), image="AchievementCellBack.png"),
        View("ImageView", "icon", (14, 36, 36, 36), image="like.png"),
        View("Label", "name", (66, 35, 280, 20), text="Play with your friends"),
        View("Label", "desc", (66, 57, 280, 14), text="Log in to compare your scores"),
        View("Label", "progress", (352, 46, 72, 16), text=""),
        button("loginButton", 120, 120, "Log in"),
    ]
    write_cell("FBAuthDialogContent", (440, 170), content)


def spinner():
    """A ring of dots that fade behind the leading one."""
    folder = OUTPUT / "spinner"
    folder.mkdir(exist_ok=True)
    for step in range(SPINNER_STEPS):
        picture = Image.new("RGBA", (240, 240), (200, 200, 200, 0))
        draw = ImageDraw.Draw(picture)
        for age in range(SPINNER_STEPS):
            angle = math.tau * (step - age) / SPINNER_STEPS
            x, y = 120 + 96 * math.sin(angle), 120 - 96 * math.cos(angle)
            draw.ellipse((x - 15, y - 15, x + 15, y + 15), (200, 200, 200, 255 - 14 * age))
        name = f"UIActivityIndicatorViewStyleGraySmall_{step}.png"
        picture.resize((60, 60), Image.LANCZOS).save(folder / name, optimize=True)


def index():
    paths = (path for pattern in INDEXED for path in sorted(ASSETS.glob(pattern)))
    (OUTPUT / "index.txt").write_text("".join(f"{path.relative_to(ASSETS)}\n" for path in paths))


if __name__ == "__main__":
    OUTPUT.mkdir(exist_ok=True)
    achievement_list()
    login_dialog()
    spinner()
    index()

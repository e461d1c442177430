# What UninstallPellimor.exe must hold as its user-interface resources: the two dialog templates, the
# string table and the icon, every one in US English. Usage: resources_check.py <executable>
import struct
import unittest
from dataclasses import asdict

import product_file
from binary_reader import BinaryReader
from dialog_template import Control, DialogTemplate, Font, decode_dialog_template
from product_file import LANG_ENGLISH_US, RT_DIALOG, RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_STRING, RT_VERSION

BUTTON = 0x80
STATIC = 0x82
IDC_STATIC = 0xFFFFFFFF
SHELL_FONT = Font(points=8, weight=0, italic=0, charset=1, face="MS Shell Dlg")

# Every resource of the executable, and no other.
INVENTORY = sorted(
    [(RT_ICON, number, LANG_ENGLISH_US) for number in range(1, 14)]
    + [
        (RT_DIALOG, 100, LANG_ENGLISH_US),
        (RT_DIALOG, 102, LANG_ENGLISH_US),
        (RT_STRING, 7, LANG_ENGLISH_US),
        (RT_GROUP_ICON, 128, LANG_ENGLISH_US),
        (RT_VERSION, 1, LANG_ENGLISH_US),
        (RT_MANIFEST, 1, LANG_ENGLISH_US),
    ]
)

MAIN_DIALOG = DialogTemplate(
    caption="Uninstall Pellimor", x=0, y=0, cx=266, cy=114, style=0x90C800C8, ex_style=0x00040000,
    help_id=0, menu=None, window_class=None, font=SHELL_FONT,
    controls=[
        Control(BUTTON, 2, "Cancel", 209, 93, 50, 14, 0x50010000),
        Control(BUTTON, 1000, "Click this button to uninstall Pellimor", 70, 66, 125, 14, 0x50010000),
        Control(STATIC, IDC_STATIC, "Click the button below to run unins000.exe which will uninstall Pellimor.",
                16, 46, 233, 8, 0x50020000),
        Control(STATIC, IDC_STATIC, "The Pellimor uninstall program, unins000.exe, is stored in the",
                28, 17, 209, 8, 0x50020000),
        Control(STATIC, IDC_STATIC, "folder where Pellimor was installed.", 28, 26, 120, 8, 0x50020000),
    ],
)

ABOUT_BOX = DialogTemplate(
    caption="About UninstallPellimor", x=0, y=0, cx=170, cy=62, style=0x80C800C8, ex_style=0,
    help_id=0, menu=None, window_class=None, font=SHELL_FONT,
    controls=[
        Control(STATIC, IDC_STATIC, 128, 14, 14, 21, 20, 0x50000003),
        Control(STATIC, IDC_STATIC, "UninstallPellimor, Version 1.0", 42, 14, 114, 8, 0x50020080),
        Control(STATIC, IDC_STATIC, "(C) 2026 Tolmerish Software", 42, 26, 114, 8, 0x50020000),
        Control(BUTTON, 1, "OK", 113, 41, 50, 14, 0x50030001),
    ],
)

# Block 7 covers the strings 96 to 111; only 101, the About entry, has a text.
STRING_BLOCK_7 = [""] * 5 + ["&About UninstallPellimor..."] + [""] * 10

# The icon group 128: width, height (256 stored as 0), colour count, planes, bits per pixel, bytes, icon number.
ICON_GROUP = [
    (48, 48, 16, 1, 4, 1640, 1),
    (32, 32, 16, 1, 4, 744, 2),
    (24, 24, 16, 1, 4, 488, 3),
    (16, 16, 16, 1, 4, 296, 4),
    (48, 48, 0, 1, 8, 3752, 5),
    (32, 32, 0, 1, 8, 2216, 6),
    (24, 24, 0, 1, 8, 1736, 7),
    (16, 16, 0, 1, 8, 1384, 8),
    (0, 0, 0, 1, 32, 37835, 9),
    (48, 48, 0, 1, 32, 9640, 10),
    (32, 32, 0, 1, 32, 4264, 11),
    (24, 24, 0, 1, 32, 2440, 12),
    (16, 16, 0, 1, 32, 1128, 13),
]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_RGBA = 6


def decode_string_block(data):
    """The sixteen strings of a string-table block, each stored as its length and its UTF-16 text."""
    reader = BinaryReader(data)
    strings = [reader.bytes(2 * reader.word()).decode("utf-16-le") for _ in range(16)]
    if reader.remaining():
        raise ValueError(f"{reader.remaining()} bytes after the sixteenth string")
    return strings


def decode_icon_group(data):
    """The group's header (reserved, type) and its entries as in ICON_GROUP."""
    reader = BinaryReader(data)
    header = (reader.word(), reader.word())
    entries = []
    for _ in range(reader.word()):
        width, height, colours, reserved = reader.byte(), reader.byte(), reader.byte(), reader.byte()
        if reserved:
            raise ValueError(f"reserved byte {reserved} in an icon group entry")
        entries.append((width, height, colours, reader.word(), reader.word(), reader.dword(), reader.word()))
    return header, entries


class ResourcesTest(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.pe = product_file.open_executable()

    def resource(self, kind, number):
        return product_file.resource_data(self.pe, kind, number)

    def test_holds_these_resources_and_no_other(self):
        self.assertEqual(sorted(product_file.resource_inventory(self.pe)), INVENTORY)

    def test_main_dialog_template(self):
        self.assertEqual(asdict(decode_dialog_template(self.resource(RT_DIALOG, 102))), asdict(MAIN_DIALOG))

    def test_about_box_template(self):
        self.assertEqual(asdict(decode_dialog_template(self.resource(RT_DIALOG, 100))), asdict(ABOUT_BOX))

    def test_string_block_7(self):
        self.assertEqual(decode_string_block(self.resource(RT_STRING, 7)), STRING_BLOCK_7)

    def test_icon_group(self):
        header, entries = decode_icon_group(self.resource(RT_GROUP_ICON, 128))
        self.assertEqual(header, (0, 1))
        self.assertEqual(entries, ICON_GROUP)

    def test_each_icon_image_has_the_size_its_group_entry_gives(self):
        for *_, size, number in ICON_GROUP:
            with self.subTest(icon=number):
                self.assertEqual(len(self.resource(RT_ICON, number)), size)

    def test_256_pixel_image_is_a_png_with_alpha(self):
        image = self.resource(RT_ICON, 9)
        self.assertEqual(image[:8], PNG_SIGNATURE)
        width, height, depth, colour_type = struct.unpack_from(">IIBB", image, 16)
        self.assertEqual((image[12:16], width, height, depth, colour_type), (b"IHDR", 256, 256, 8, PNG_RGBA))

    def test_other_images_are_uncompressed_bitmaps_with_their_masks(self):
        for width, height, _, planes, bits, _, number in ICON_GROUP:
            if number == 9:
                continue
            with self.subTest(icon=number):
                header = struct.unpack_from("<IiiHHI", self.resource(RT_ICON, number))
                # The bitmap's height counts the image and the mask below it.
                self.assertEqual(header, (40, width, 2 * height, planes, bits, 0))


if __name__ == "__main__":
    product_file.main("executable")

# Decodes an extended dialog template (DLGTEMPLATEEX with its DLGITEMTEMPLATEEX items) into plain values.
from dataclasses import dataclass, field

from binary_reader import BinaryReader

DS_SETFONT = 0x40
DS_FIXEDSYS = 0x08


@dataclass
class Font:
    points: int
    weight: int
    italic: int
    charset: int
    face: str


@dataclass
class Control:
    window_class: object  # an ordinal (0x80 button, 0x82 static) or a class name
    id: int  # as stored: IDC_STATIC (-1) reads 0xFFFFFFFF
    text: object  # a string, or an ordinal such as the number of an icon resource
    x: int
    y: int
    cx: int
    cy: int
    style: int
    ex_style: int = 0
    help_id: int = 0
    creation_data: bytes = b""


@dataclass
class DialogTemplate:
    caption: str
    x: int
    y: int
    cx: int
    cy: int
    style: int
    ex_style: int
    help_id: int
    menu: object
    window_class: object
    font: Font
    controls: list = field(default_factory=list)


def decode_dialog_template(data):
    """The template's values; ValueError when it is no extended template or leaves bytes unread."""
    reader = BinaryReader(data)
    if (reader.word(), reader.word()) != (1, 0xFFFF):
        raise ValueError("not an extended dialog template")
    help_id, ex_style, style = reader.dword(), reader.dword(), reader.dword()
    count = reader.word()
    x, y, cx, cy = reader.short(), reader.short(), reader.short(), reader.short()
    menu, window_class, caption = reader.text_or_ordinal(), reader.text_or_ordinal(), reader.text()
    font = None
    if style & DS_SETFONT:
        font = Font(reader.word(), reader.word(), reader.byte(), reader.byte(), reader.text())
    controls = [_decode_control(reader) for _ in range(count)]
    if reader.remaining() >= 4:
        raise ValueError(f"{reader.remaining()} bytes after the last control")
    return DialogTemplate(caption, x, y, cx, cy, style, ex_style, help_id, menu, window_class, font, controls)


def _decode_control(reader):
    reader.align()
    help_id, ex_style, style = reader.dword(), reader.dword(), reader.dword()
    x, y, cx, cy = reader.short(), reader.short(), reader.short(), reader.short()
    control_id = reader.dword()
    window_class, text = reader.text_or_ordinal(), reader.text_or_ordinal()
    creation_data = reader.bytes(reader.word())
    return Control(window_class, control_id, text, x, y, cx, cy, style, ex_style, help_id, creation_data)

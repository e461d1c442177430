# Decodes a version resource (VS_VERSIONINFO) into its tree of keyed nodes, keeping every stored length.
from dataclasses import dataclass, field

from binary_reader import BinaryReader

TEXT = 1
BINARY = 0


@dataclass
class VersionNode:
    length: int  # as stored: the node's bytes, its children included
    key: str
    value_type: int  # TEXT or BINARY
    value_length: int  # as stored: characters with the NUL for text, bytes for binary
    value: bytes
    children: list = field(default_factory=list)

    def text(self):
        """A text value without its terminating NUL; ValueError when it is not NUL-terminated."""
        text = self.value.decode("utf-16-le")
        if not text.endswith("\0"):
            raise ValueError(f"{self.key}: value {text!r} has no terminating NUL")
        return text[:-1]


def decode_version_block(data):
    """The root node; ValueError when a node's length runs past its parent or the data."""
    node, end = _decode_node(data, 0, len(data))
    if end > len(data):
        raise ValueError("the root node runs past the resource")
    return node


def _decode_node(data, start, limit):
    reader = BinaryReader(data, start)
    length, value_length, value_type = reader.word(), reader.word(), reader.word()
    end = start + length
    if length < reader.offset - start:
        raise ValueError(f"node at {start} has the impossible length {length}")
    if end > limit:
        raise ValueError(f"node at {start} of length {length} runs past its parent")
    key = reader.text()
    reader.align()
    value = reader.bytes(value_length * 2 if value_type == TEXT else value_length)
    children = []
    reader.align()
    while reader.offset < end:
        child, child_end = _decode_node(data, reader.offset, end)
        children.append(child)
        reader.offset = child_end
        reader.align()
    return VersionNode(length, key, value_type, value_length, value, children), end

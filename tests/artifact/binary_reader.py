# Reads the little-endian fields of a Windows resource one after the other, as its format lays them out.
import struct


class BinaryReader:
    def __init__(self, data, offset=0):
        self.data = data
        self.offset = offset

    def _unpack(self, layout):
        (value,) = struct.unpack_from("<" + layout, self.data, self.offset)
        self.offset += struct.calcsize(layout)
        return value

    def byte(self):
        return self._unpack("B")

    def word(self):
        return self._unpack("H")

    def short(self):
        return self._unpack("h")

    def dword(self):
        return self._unpack("I")

    def bytes(self, count):
        chunk = self.data[self.offset : self.offset + count]
        self.offset += count
        return chunk

    def text(self):
        """A UTF-16 string up to its NUL, which is read but not returned."""
        end = self.offset
        while self.data[end : end + 2] != b"\0\0":
            if end >= len(self.data):
                raise ValueError(f"text at {self.offset} has no terminating NUL")
            end += 2
        value = self.data[self.offset : end].decode("utf-16-le")
        self.offset = end + 2
        return value

    def text_or_ordinal(self):
        """A name field of a template: None when empty, an int when 0xFFFF and an ordinal follow, else a string."""
        first = struct.unpack_from("<H", self.data, self.offset)[0]
        if first == 0:
            self.offset += 2
            return None
        if first == 0xFFFF:
            self.offset += 2
            return self.word()
        return self.text()

    def align(self, boundary=4):
        """Skips the padding that puts the next field on the boundary, counted from the data's start."""
        self.offset += -self.offset % boundary

    def remaining(self):
        return len(self.data) - self.offset

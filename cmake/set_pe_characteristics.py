# Sets the COFF characteristics of a linked PE image, which ld cannot be told, and keeps the image's
# checksum right when the linker wrote one. Usage: set_pe_characteristics.py <image> <characteristics>
import struct
import sys

PE_SIGNATURE = b"PE\0\0"
NEW_HEADER_OFFSET_FIELD = 0x3C
CHARACTERISTICS_IN_FILE_HEADER = 18
FILE_HEADER_SIZE = 20
CHECKSUM_IN_OPTIONAL_HEADER = 64


def pe_checksum(image, checksum_offset):
    """The PE image checksum: the 16-bit sum with carries folded in, of the image with its checksum
    field as zero, plus the image's length."""
    data = bytearray(image)
    data[checksum_offset : checksum_offset + 4] = bytes(4)
    if len(data) % 2:
        data.append(0)
    total = 0
    for (word,) in struct.iter_unpack("<H", data):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(image)


def set_characteristics(image, characteristics):
    (header,) = struct.unpack_from("<I", image, NEW_HEADER_OFFSET_FIELD)
    if image[header : header + 4] != PE_SIGNATURE:
        raise SystemExit("not a PE image")
    file_header = header + len(PE_SIGNATURE)
    struct.pack_into("<H", image, file_header + CHARACTERISTICS_IN_FILE_HEADER, characteristics)
    checksum_offset = file_header + FILE_HEADER_SIZE + CHECKSUM_IN_OPTIONAL_HEADER
    if struct.unpack_from("<I", image, checksum_offset)[0] != 0:
        struct.pack_into("<I", image, checksum_offset, pe_checksum(image, checksum_offset))


def main():
    path, characteristics = sys.argv[1], int(sys.argv[2], 0)
    with open(path, "rb") as file:
        image = bytearray(file.read())
    set_characteristics(image, characteristics)
    with open(path, "wb") as file:
        file.write(image)


if __name__ == "__main__":
    main()

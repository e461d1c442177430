# What the header of UninstallPellimor.exe must say: a 32-bit Windows GUI program for Windows 2000
# and later, with these memory sizes, no signature, and nothing imported but Windows' own DLLs.
# Usage: header_check.py <executable>
import unittest

import pefile

import product_file

FILE_HEADER = [
    ("Machine", pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]),
    ("Characteristics", pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_EXECUTABLE_IMAGE"]
     | pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_32BIT_MACHINE"]),
]

OPTIONAL_HEADER = [
    ("Magic", pefile.OPTIONAL_HEADER_MAGIC_PE),
    ("Subsystem", pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]),
    ("MajorSubsystemVersion", 5),
    ("MinorSubsystemVersion", 0),
    ("MajorOperatingSystemVersion", 5),
    ("MinorOperatingSystemVersion", 0),
    ("MajorImageVersion", 0),
    ("MinorImageVersion", 0),
    ("DllCharacteristics", pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE"]
     | pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_NX_COMPAT"]
     | pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE"]),
    ("SizeOfStackReserve", 0x100000),
    ("SizeOfStackCommit", 0x1000),
    ("SizeOfHeapReserve", 0x100000),
    ("SizeOfHeapCommit", 0x1000),
]

# Windows' own DLLs: the runtime libraries are linked in, so none of mingw-w64's is needed beside it.
IMPORTED_DLLS = ["advapi32.dll", "comctl32.dll", "kernel32.dll", "msvcrt.dll", "shell32.dll", "user32.dll"]


class HeaderTest(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.pe = product_file.open_executable()

    def test_file_header(self):
        actual = [(name, getattr(self.pe.FILE_HEADER, name)) for name, _ in FILE_HEADER]
        self.assertEqual(actual, FILE_HEADER)

    def test_optional_header(self):
        actual = [(name, getattr(self.pe.OPTIONAL_HEADER, name)) for name, _ in OPTIONAL_HEADER]
        self.assertEqual(actual, OPTIONAL_HEADER)

    def test_carries_no_signature(self):
        security = self.pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_SECURITY"]]
        self.assertEqual((security.VirtualAddress, security.Size), (0, 0))

    def test_checksum_is_right_or_absent(self):
        # Clearing flags after linking must not leave the linker's checksum behind stale.
        self.assertIn(self.pe.OPTIONAL_HEADER.CheckSum, (0, self.pe.generate_checksum()))

    def test_imports_only_windows_own_dlls(self):
        imported = sorted(entry.dll.decode("ascii").lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT)
        self.assertEqual(imported, IMPORTED_DLLS)


if __name__ == "__main__":
    product_file.main("executable")

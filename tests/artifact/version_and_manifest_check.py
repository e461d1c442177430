# What UninstallPellimor.exe must hold to say what it is and what it needs: its version block and its
# manifest, each the only one of its kind. Usage: version_and_manifest_check.py <executable> <processor>
import struct
import unittest

import product_file
from product_file import LANG_ENGLISH_US, RT_MANIFEST, RT_VERSION
from version_block import BINARY, TEXT, decode_version_block

FIXED_FILE_INFO = [
    ("dwSignature", 0xFEEF04BD),
    ("dwStrucVersion", 0x00010000),
    ("dwFileVersionMS", 0x00010000),
    ("dwFileVersionLS", 1),
    ("dwProductVersionMS", 0x00010000),
    ("dwProductVersionLS", 1),
    ("dwFileFlagsMask", 0x3F),
    ("dwFileFlags", 0),
    ("dwFileOS", 4),
    ("dwFileType", 1),
    ("dwFileSubtype", 0),
    ("dwFileDateMS", 0),
    ("dwFileDateLS", 0),
]

FIXED_FILE_INFO_BYTES = 4 * len(FIXED_FILE_INFO)

STRING_TABLE_KEY = "040904e4"
STRINGS = [
    ("CompanyName", "Tolmerish Software"),
    ("FileDescription", "Uninstalls Pellimor"),
    ("FileVersion", "1.0.0.1"),
    ("InternalName", "UninstallPellimor.exe"),
    ("LegalCopyright", "Copyright (C) 2026 Tolmerish Software. All rights reserved."),
    ("OriginalFilename", "UninstallPellimor.exe"),
    ("ProductName", "Uninstall Pellimor"),
    ("ProductVersion", "1.0.0.1"),
]
TRANSLATION = struct.pack("<HH", 0x0409, 1252)

# The manifest, line by line; the processor is the build's: x86 for the product, amd64 for the tests.
MANIFEST_LINES = [
    '<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">',
    '  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">',
    "    <security>",
    "      <requestedPrivileges>",
    '        <requestedExecutionLevel level="asInvoker" uiAccess="false"></requestedExecutionLevel>',
    "      </requestedPrivileges>",
    "    </security>",
    "  </trustInfo>",
    "  <dependency>",
    "    <dependentAssembly>",
    '      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
    ' processorArchitecture="{processor}" publicKeyToken="6595b64144ccf1df" language="*"></assemblyIdentity>',
    "    </dependentAssembly>",
    "  </dependency>",
    "</assembly>",
]
# Its size for each processor: 622 bytes for the product.
MANIFEST_BYTES = {"x86": 622, "amd64": 624}
MANIFEST_LINES_COUNT = 14
BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def expected_manifest(processor):
    # CR LF after every line but the last, which ends in nothing.
    return "\r\n".join(MANIFEST_LINES).format(processor=processor).encode("ascii")


class VersionBlockTest(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.pe = product_file.open_executable()
        cls.data = product_file.resource_data(cls.pe, RT_VERSION, 1)
        cls.root = decode_version_block(cls.data)

    def test_is_the_only_version_block(self):
        self.assertEqual(product_file.resources_of_kind(self.pe, RT_VERSION), [(RT_VERSION, 1, LANG_ENGLISH_US)])

    def test_root_holds_the_fixed_file_information(self):
        root = (self.root.key, self.root.value_type, self.root.value_length)
        self.assertEqual(root, ("VS_VERSION_INFO", BINARY, FIXED_FILE_INFO_BYTES))
        values = struct.unpack(f"<{len(FIXED_FILE_INFO)}I", self.root.value)
        self.assertEqual(list(zip((name for name, _ in FIXED_FILE_INFO), values)), FIXED_FILE_INFO)

    def test_root_holds_one_string_file_info_then_one_var_file_info(self):
        self.assertEqual([child.key for child in self.root.children], ["StringFileInfo", "VarFileInfo"])

    def test_nothing_follows_the_root(self):
        self.assertEqual(self.root.length, len(self.data))

    def test_containers_are_text_nodes_without_a_value(self):
        # The resource compiler's standard form: type 1, as for the strings they hold, and no value.
        string_file_info, var_file_info = self.root.children
        for container in (string_file_info, string_file_info.children[0], var_file_info):
            with self.subTest(key=container.key):
                self.assertEqual((container.value_type, container.value_length), (TEXT, 0))

    def test_one_string_table_with_these_strings_in_order(self):
        tables = self.root.children[0].children
        self.assertEqual([table.key for table in tables], [STRING_TABLE_KEY])
        entries = tables[0].children
        self.assertEqual([(entry.key, entry.text()) for entry in entries], STRINGS)

    def test_each_string_counts_its_terminating_nul(self):
        entries = self.root.children[0].children[0].children
        self.assertEqual(len(entries), len(STRINGS))
        for entry, (key, text) in zip(entries, STRINGS):
            with self.subTest(key=key):
                self.assertEqual(entry.value_type, TEXT)
                self.assertEqual(entry.value_length, len(text) + 1)
                self.assertEqual(entry.value, (text + "\0").encode("utf-16-le"))

    def test_one_translation_names_us_english_and_code_page_1252(self):
        variables = self.root.children[1].children
        self.assertEqual([(variable.key, variable.value_type, variable.value) for variable in variables],
                         [("Translation", BINARY, TRANSLATION)])


class ManifestTest(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.pe = product_file.open_executable()
        cls.processor = product_file.ARGUMENTS["processor"]
        cls.manifest = product_file.resource_data(cls.pe, RT_MANIFEST, 1)

    def test_is_the_only_manifest(self):
        self.assertEqual(product_file.resources_of_kind(self.pe, RT_MANIFEST), [(RT_MANIFEST, 1, LANG_ENGLISH_US)])

    def test_is_the_document_byte_for_byte(self):
        expected = expected_manifest(self.processor)
        # Line by line, so that a line ending or a byte-order mark shows in the difference.
        self.assertEqual(self.manifest.decode("latin-1").splitlines(True), expected.decode().splitlines(True))
        self.assertEqual(self.manifest, expected)

    def test_is_ascii_without_byte_order_mark_or_xml_declaration(self):
        self.assertTrue(self.manifest.isascii())
        self.assertFalse(self.manifest.startswith(BYTE_ORDER_MARK))
        self.assertTrue(self.manifest.startswith(b"<assembly "))

    def test_has_its_size_and_crlf_after_every_line_but_the_last(self):
        lines = self.manifest.split(b"\r\n")
        self.assertEqual(len(self.manifest), MANIFEST_BYTES[self.processor])
        self.assertEqual(len(lines), MANIFEST_LINES_COUNT)
        self.assertEqual([line for line in lines if b"\r" in line or b"\n" in line], [])
        self.assertEqual(lines[-1], b"</assembly>")

if __name__ == "__main__":
    product_file.main("executable", "processor")

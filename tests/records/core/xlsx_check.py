"""The export read back by another program: IDs and names stay texts,
scores are numbers and rates percents with the grid's decimals, empty grid
cells and rates without a value stay empty, the title cell is bold 16, the
columns are as wide as their texts and the sheet has the window's name."""
import os
import subprocess
import sys
import tempfile
import zipfile

import openpyxl

# cell: (value, data type, number format); None for an empty cell.
CELLS = {
    "B3": ("学号", "s", None), "E3": ("几何题证明题", "s", None),
    "B5": ("007", "s", None), "C5": ("张三", "s", None), "D5": (85, "n", "General"),
    "E5": (0.4635, "n", "0.00%"), "F5": (0.85, "n", "0%"),
    "B6": ("2024001", "s", None), "D6": (63.15, "n", "General"), "E6": None, "F6": (0.333, "n", "0.0%"),
    "A7": ("平均分", "s", None), "D7": (74.08, "n", "General"), "F7": (0.5915, "n", "0.00%"),
    "A3": None, "A4": None, "B4": None, "A5": None, "A2": None, "B2": None, "B7": None,
}


def main(tool):
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "grid.xlsx")
        subprocess.run([tool, "xlsx", out], check=True)
        book = openpyxl.load_workbook(out)
        assert book.sheetnames == ["学生成绩报表"], book.sheetnames
        ws = book.active
        assert ws["C1"].value is None
        assert ws["C1"].font.b and ws["C1"].font.sz == 16, (ws["C1"].font.b, ws["C1"].font.sz)
        for cell, want in CELLS.items():
            got = ws[cell]
            if want is None:
                assert got.value is None, (cell, got.value)
                continue
            value, kind, form = want
            assert got.data_type == kind, (cell, got.value, got.data_type)
            if kind == "n":
                assert abs(got.value - value) < 1e-12 and got.number_format == form, (cell, got.value, got.number_format)
            else:
                assert got.value == value, (cell, got.value)
        assert ws.max_row == 7 and ws.max_column == 6, (ws.max_row, ws.max_column)
        # Every column has a width, each at least its longest text (a
        # Chinese character counts two).
        with zipfile.ZipFile(out) as z:
            sheet = z.read("xl/worksheets/sheet1.xml").decode()
        assert "<cols>" in sheet, sheet[:400]
        longest = {"A": 6, "B": 7, "C": 4, "D": 5, "E": 12, "F": 6}
        for col, chars in longest.items():
            assert ws.column_dimensions[col].width >= chars, (col, ws.column_dimensions[col].width)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])

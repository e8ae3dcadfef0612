"""The export read back by another program: texts stay texts, the title
cell is bold 16, empty grid cells stay empty."""
import os
import subprocess
import sys
import tempfile

import openpyxl


def main(tool):
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "grid.xlsx")
        subprocess.run([tool, "xlsx", out], check=True)
        book = openpyxl.load_workbook(out)
        assert len(book.worksheets) == 1, book.sheetnames
        ws = book.active
        assert ws["C1"].value is None
        assert ws["C1"].font.b and ws["C1"].font.sz == 16, (ws["C1"].font.b, ws["C1"].font.sz)
        expected = {"B3": "学号", "C3": "分数", "D3": "排列", "B5": "007", "C5": "85", "D5": "85%"}
        for cell, text in expected.items():
            assert ws[cell].value == text and ws[cell].data_type == "s", (cell, ws[cell].value)
        for cell in ("A3", "A4", "B4", "A5", "A2", "B2"):
            assert ws[cell].value is None, (cell, ws[cell].value)
        assert ws.max_row == 5 and ws.max_column == 4, (ws.max_row, ws.max_column)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])

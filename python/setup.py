"""Builds the extension lemke._lemke by CMake over the whole project (the
folder above this one), with -DLEMKE_PYTHON=ON and position-independent code,
without the C++ tests. LEMKE_PYTHON_BUILD names the CMake build folder (kept
between installs; default: a folder under the system's temporary one), JOBS
the cores of the build (default: all)."""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ICI = Path(__file__).resolve().parent
PROJET = Path(os.environ.get("LEMKE_SOURCE", ICI.parent)).resolve()


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class ConstruireAvecCMake(build_ext):
    def build_extension(self, ext):
        if not (PROJET / "CMakeLists.txt").is_file() or not (PROJET / "src").is_dir():
            raise RuntimeError(
                f"the lemke project is not at {PROJET}: install from the checkout's python/ "
                "folder, or set LEMKE_SOURCE to the checkout")
        dossier = Path(os.environ.get("LEMKE_PYTHON_BUILD")
                       or Path(tempfile.gettempdir()) / f"lemke-python-{os.getuid()}")
        dossier.mkdir(parents=True, exist_ok=True)
        jobs = os.environ.get("JOBS") or str(os.cpu_count() or 1)
        subprocess.run(
            ["cmake", "-S", str(PROJET), "-B", str(dossier), "-DCMAKE_BUILD_TYPE=Release",
             "-DLEMKE_PYTHON=ON", "-DLEMKE_TESTS=OFF", "-DCMAKE_POSITION_INDEPENDENT_CODE=ON",
             "-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF",
             f"-DPython3_EXECUTABLE={sys.executable}"],
            check=True)
        subprocess.run(["cmake", "--build", str(dossier), "--target", "_lemke", "-j", jobs],
                       check=True)
        construits = sorted((dossier / "python").glob("_lemke*.so"))
        if not construits:
            raise RuntimeError(f"the build left no _lemke module in {dossier / 'python'}")
        cible = Path(self.get_ext_fullpath(ext.name))
        cible.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(construits[-1], cible)


setup(ext_modules=[CMakeExtension("lemke._lemke")], cmdclass={"build_ext": ConstruireAvecCMake})

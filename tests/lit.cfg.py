# The bench's lit tests: RUN lines run the real images under Wine, CHECK lines read their
# output or llvm-readobj's dump of their fields.
import os

import lit.formats

# The build tree's paths: lit runs on the source folders and is given the site file.
if not getattr(config, "bench_site_loaded", False):
    site = lit_config.params.get("site")
    if not site:
        lit_config.fatal("run lit with --param site=<build>/tests/lit.site.cfg.py")
    exec(open(site).read(), {"config": config, "lit_config": lit_config})

config.name = "TlsLoaderBench"
config.test_format = lit.formats.ShTest(execute_external=True)
config.suffixes = [".test"]
config.excludes = ["fixtures", "Inputs"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.bench_build_dir, "tests", "lit")

tools = os.path.join(config.bench_source_dir, "tests", "tools")
config.substitutions.append(("%bin", config.bench_output_dir))
config.substitutions.append(("%fixtures", config.bench_fixture_dir))
config.substitutions.append(("%run", config.bench_wine_run))
config.substitutions.append(("%on-console", os.path.join(config.bench_source_dir, "build", "run-on-console") + " " + config.bench_wine_run))
config.substitutions.append(("%tools", tools))

config.environment["PATH"] = os.pathsep.join([config.llvm_tools_dir, tools, config.environment.get("PATH", os.environ["PATH"])])
config.environment["WINEPREFIX"] = config.bench_wineprefix
config.environment["WINEDEBUG"] = "-all"
config.environment["HOME"] = os.environ.get("HOME", "/tmp")

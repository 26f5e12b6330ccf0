# `make install` puts the editor, its menu entry and its icon under PREFIX
# (DESTDIR is honoured for staged installs); `make uninstall` removes exactly
# the files that CMake's install manifest of that install lists.
PREFIX ?= /usr/local
# cmake --install rewrites install_manifest.txt in the build folder on every
# install from it, CPack's and the install test's staged ones included, so
# the manifest of the install a user asked for is kept apart as soon as it is
# written. Its paths leave out DESTDIR; the copy carries it in front, so the
# uninstall removes the files where this install put them.
INSTALLED_FILES ?= $(BUILD_DIR)/installed-files.txt

.PHONY: install uninstall

install: deps build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip
	@DESTDIR="$(abspath $(DESTDIR))" awk '{ print ENVIRON["DESTDIR"] $$0 }' \
	  $(BUILD_DIR)/install_manifest.txt >$(INSTALLED_FILES)

# The list goes only once every file in it is gone, so an uninstall that was
# refused (no sudo) can be run again.
uninstall:
	@[ -f $(INSTALLED_FILES) ] || { \
	  echo "Nothing to uninstall: $(INSTALLED_FILES), which make install writes, is missing" >&2; exit 1; }
	@while IFS= read -r file; do \
	  if [ -e "$$file" ] || [ -L "$$file" ]; then rm -- "$$file" || exit 1; echo "-- Removed: $$file"; fi; \
	done <$(INSTALLED_FILES)
	@rm -- $(INSTALLED_FILES)

"""Where the generators read and write content.

The root is the repo's content/ folder unless the environment names another one in
HM_CONTENT_ROOT (tools/regen.py sets it to regenerate into a scratch tree). Every file a generator
writes goes through write(), which also lists it in the file named by HM_WRITTEN when that is set."""
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
ROOT = os.path.abspath(os.environ.get('HM_CONTENT_ROOT') or os.path.join(REPO, 'content'))


def art(*parts):
    return os.path.join(ROOT, 'art', *parts)


def scenes(*parts):
    return os.path.join(ROOT, 'scenes', *parts)


def write(path, text):
    """Writes text to path, making its folder; through a temporary file, so that a run that fails
    half way leaves the old file whole."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as fh:
        fh.write(text)
    os.replace(tmp, path)
    log = os.environ.get('HM_WRITTEN')
    if log:
        with open(log, 'a', encoding='utf-8') as fh:
            fh.write(os.path.abspath(path) + '\n')
    return len(text)
